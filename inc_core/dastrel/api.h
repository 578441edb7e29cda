#pragma once

#ifdef DASTREL_BUILD
#define DASTREL_API __declspec(dllexport)
#else
#define DASTREL_API __declspec(dllimport)
#endif
