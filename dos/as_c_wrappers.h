// Makes the entries of the function table that follows the definitions of the C wrappers, each a
// call of the function of namespace pickwell (see <pickwell/functions/as_cxx.h>); a name that the
// C library has too is defined as pickwell_<name>. No exception leaves a wrapper, since a C
// program's frames cannot pass one on: end_c_program() takes it. No include guard, on purpose.
#define PICKWELL_FUNCTION(result, name, parameters, arguments) \
    result name parameters {                                   \
        try {                                                  \
            return pickwell::name arguments;                   \
        } catch (...) {                                        \
            end_c_program();                                   \
        }                                                      \
    }
#define PICKWELL_FORMATTED(result, name, style, va_list_form)          \
    result name(const char* format, ...) {                             \
        va_list args;                                                  \
        va_start(args, format);                                        \
        try {                                                          \
            const result value = pickwell::va_list_form(format, args); \
            va_end(args);                                              \
            return value;                                              \
        } catch (...) {                                                \
            end_c_program();                                           \
        }                                                              \
    }
#define PICKWELL_RENAMED_IN_C(result, name, parameters, arguments) \
    result pickwell_##name parameters {                            \
        try {                                                      \
            return pickwell::name arguments;                       \
        } catch (...) {                                            \
            end_c_program();                                       \
        }                                                          \
    }
#define PICKWELL_REDIRECTED PICKWELL_RENAMED_IN_C
#define PICKWELL_VARIABLE(type, name)
