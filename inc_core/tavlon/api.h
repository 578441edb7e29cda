#pragma once

#ifdef TAVLON_BUILD
#define TAVLON_API __declspec(dllexport)
#else
#define TAVLON_API __declspec(dllimport)
#endif
