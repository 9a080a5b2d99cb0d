// Placeholder; filled in below.

#include "FormAVP.h"
