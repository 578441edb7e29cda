#pragma once

#ifdef PELLOW_BUILD
#define PELLOW_API __declspec(dllexport)
#else
#define PELLOW_API __declspec(dllimport)
#endif
