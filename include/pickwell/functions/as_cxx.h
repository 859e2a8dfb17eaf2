/* Makes the entries of a function table that follows the C++ declarations of namespace
   pickwell. The kinds of entry:
   - PICKWELL_FUNCTION(result, name, parameters, arguments): a function.
   - PICKWELL_FORMATTED(result, name, style, va_list form): a function of a format and its
     arguments, checked as printf or scanf checks them.
   - PICKWELL_RENAMED_IN_C(...): as PICKWELL_FUNCTION; the C library has a function of that name
     with other parameters, so C reaches this one as pickwell_<name> (through a macro of the
     drop-in header), while C++ overloads the name.
   - PICKWELL_REDIRECTED(...): as PICKWELL_FUNCTION; the C library has a function of that name
     with the same parameters, so both languages reach this one through a macro of the classic
     and drop-in headers.
   - PICKWELL_VARIABLE(type, name): a variable, with C linkage.
   A table takes the kinds away at its end. No include guard, on purpose. */
#define PICKWELL_FUNCTION(result, name, parameters, arguments) result name parameters;
#define PICKWELL_FORMATTED(result, name, style, va_list_form) \
    result name(const char* format, ...) __attribute__((format(style, 1, 2)));
#define PICKWELL_RENAMED_IN_C PICKWELL_FUNCTION
#define PICKWELL_REDIRECTED PICKWELL_FUNCTION
#define PICKWELL_VARIABLE(type, name) extern "C" type name;
