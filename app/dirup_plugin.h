#pragma once
// The optional draw-update module: a shared library database/dirup.so in the program
// folder with one C entry. The program asks it, on a worker thread, whether a draw newer
// than its last stored one exists. Texts are UTF-8 and zero-terminated.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// The entry's exported name.
#define DIRUP_ENTRY "CreateDLLForm"
// Size of the answer buffer: 254 bytes of text and the terminating zero.
#define DIRUP_ANSWER_SIZE 255

// answer:     DIRUP_ANSWER_SIZE bytes the module fills when it returns nonzero: the issue
//             number, one blank, the numbers (one token), optionally a blank and more text.
// kindname:   the current lottery kind's name.
// autochange: 1 when the module may switch to another site.
// site:       in 0; out the site index the program is to use from now on.
// lastissue:  the issue number of the last stored draw.
// checksite:  the regular update site's index.
// quicksite:  the quick site's index.
// Returns nonzero when a newer draw exists.
typedef int32_t (*dirup_entry_t)(char* answer, const char* kindname, int32_t autochange, int32_t* site,
                                 int32_t lastissue, int32_t checksite, int32_t quicksite);

#ifdef __cplusplus
}
#endif
