// bioskey of <pickwell/bios.h> in the global namespace, as programs of the DOS era name it.
#pragma once

#include <pickwell/bios.h>

#include <pickwell/functions/as_using.h>
#include <pickwell/functions/bios.h>
