#include "console/host/terminal/input_decoder.h"
