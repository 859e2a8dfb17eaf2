// Makes the entries of the function table that follows the names of its functions and variables,
// as strings, each followed by a comma. No include guard, on purpose.
#define PICKWELL_FUNCTION(result, name, parameters, arguments) #name,
#define PICKWELL_FORMATTED(result, name, style, va_list_form) #name,
#define PICKWELL_RENAMED_IN_C PICKWELL_FUNCTION
#define PICKWELL_REDIRECTED PICKWELL_FUNCTION
#define PICKWELL_VARIABLE(type, name) #name,
