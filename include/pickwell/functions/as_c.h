/* Makes the entries of a function table that follows declarations with C linkage, for programs
   written in C: a name that the C library has too is declared as pickwell_<name>, which the
   drop-in header's macro makes the program's calls reach (see <pickwell/functions/as_cxx.h>).
   No include guard, on purpose. */
#define PICKWELL_FUNCTION(result, name, parameters, arguments) result name parameters;
#define PICKWELL_FORMATTED(result, name, style, va_list_form) \
    result name(const char* format, ...) __attribute__((format(style, 1, 2)));
#define PICKWELL_RENAMED_IN_C(result, name, parameters, arguments) \
    result pickwell_##name parameters;
#define PICKWELL_REDIRECTED PICKWELL_RENAMED_IN_C
#define PICKWELL_VARIABLE(type, name) extern type name;
