#include "countingscreen.h"
