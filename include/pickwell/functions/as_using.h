/* Makes the entries of a function table that follows using-declarations that bring the names of
   namespace pickwell into the global namespace (see <pickwell/functions/as_cxx.h>). A
   redirected name is left out: the classic header reaches it through a macro. No include guard,
   on purpose. */
#define PICKWELL_FUNCTION(result, name, parameters, arguments) using pickwell::name;
#define PICKWELL_FORMATTED(result, name, style, va_list_form) using pickwell::name;
#define PICKWELL_RENAMED_IN_C PICKWELL_FUNCTION
#define PICKWELL_REDIRECTED(result, name, parameters, arguments)
#define PICKWELL_VARIABLE(type, name) using pickwell::name;
