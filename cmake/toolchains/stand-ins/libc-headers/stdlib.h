/* The part of the C library's <stdlib.h> that the compiler's own SSE headers ask for (their
 * aligned allocation helpers, which the library never calls; see math.h). */
#ifndef QUORVANE_MACOS_SDK_STDLIB_H
#define QUORVANE_MACOS_SDK_STDLIB_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void* malloc(size_t size);
void free(void* pointer);

#ifdef __cplusplus
}
#endif

#endif
