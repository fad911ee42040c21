#pragma once

#include "lote.h"

// The whole program: the options, then the check of the files named, with
// the buffers that the caller gives. Returns the exit status.
int programa_lote(int argc, char *argv[], const memoria_lote &m);
