// In a process that links the shared library, each DOS-era name that the C library also has
// (taken from the function tables) still resolves outside it: the library defines none of them.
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

TEST(SharedLibraryNames, NoNameTheCLibraryHasResolvesIntoTheLibrary) {
    void* c_library = ::dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(c_library, nullptr);
    int shared = 0;
    for (const std::string& name : dos_era_names()) {
        if (::dlsym(c_library, name.c_str()) == nullptr) continue;
        ++shared;
        // The C library's own, or a sanitizer's interceptor in front of it.
        const std::string resolved = file_of(::dlsym(RTLD_DEFAULT, name.c_str()));
        EXPECT_FALSE(resolved.empty()) << name;
        EXPECT_EQ(resolved.find("libpickwell"), std::string::npos) << name << ": " << resolved;
    }
    // getpass, gettext and getdate at least.
    EXPECT_GE(shared, 3);
    ::dlclose(c_library);
}

}  // namespace
