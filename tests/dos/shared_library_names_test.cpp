// In a process that links the shared library, each DOS-era name that the C library also has
// (taken from the function tables) is still the C library's: the library defines none of them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pickwell/bios.h>
#include <pickwell/conio.h>
#include <pickwell/dos.h>
#include <pickwell/interrupts.h>

namespace {

std::vector<std::string> dos_era_names() {
    return {
// Each table after the kinds of entry it is made of.
// clang-format off
#include "tests/dos/as_names.h"
#include <pickwell/functions/bios.h>
#include "tests/dos/as_names.h"
#include <pickwell/functions/conio.h>
#include "tests/dos/as_names.h"
#include <pickwell/functions/dos.h>
#include "tests/dos/as_names.h"
#include <pickwell/functions/interrupts.h>
        // clang-format on
    };
}

std::string file_of(void* address) {
    Dl_info info{};
    if (::dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
    return info.dli_fname;
}

TEST(SharedLibraryNames, TheLibraryIsLoaded) {
    EXPECT_NE(file_of(reinterpret_cast<void*>(&pickwell::getpass)).find("libpickwell.so"),
              std::string::npos);
}

TEST(SharedLibraryNames, NamesTheCLibraryHasAreItsOwn) {
    void* c_library = ::dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(c_library, nullptr);
    int shared = 0;
    for (const std::string& name : dos_era_names()) {
        void* own = ::dlsym(c_library, name.c_str());
        if (own == nullptr) continue;
        ++shared;
        EXPECT_EQ(::dlsym(RTLD_DEFAULT, name.c_str()), own) << name;
    }
    // getpass and gettext at least.
    EXPECT_GE(shared, 2);
    ::dlclose(c_library);
}

}  // namespace
