/* The part of the C library's <string.h> that the library's sources use (see math.h). */
#ifndef QUORVANE_MACOS_SDK_STRING_H
#define QUORVANE_MACOS_SDK_STRING_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void* memcpy(void* destination, const void* source, size_t size);

#ifdef __cplusplus
}
#endif

#endif
