#include "hosts/terminal/locale_charset.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pickwell::console::terminal {
namespace {

TEST(LocaleCharset, ANameThatSaysItsCodesetIsJudgedByIt) {
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"C.UTF-8", true},
        {"en_GB.UTF-8", true},
        {"de_DE.utf8", true},
        {"sr_RS.UTF-8@latin", true},
        {"ja_JP.Utf_8", true},
        {"en_US.ISO-8859-1", false},
        {"de_DE.ISO-8859-15@euro", false},
        {"C", false},
        {"POSIX", false},
        {"en_US", std::nullopt},
        {"de_DE@euro", std::nullopt},
    };
    for (const auto& [name, utf8] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(named_codeset_is_utf8(name), utf8);
    }
}

// Sets the locale variables for one test and puts back what they were.
class LocaleEnvironment {
  public:
    LocaleEnvironment(const char* all, const char* ctype, const char* lang) {
        set("LC_ALL", all);
        set("LC_CTYPE", ctype);
        set("LANG", lang);
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

  private:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(LocaleCharset, TheVariablesCountInTheCLibrarysOrder) {
    struct Case {
        const char* all;
        const char* ctype;
        const char* lang;
        bool utf8;
    };
    const Case cases[] = {
        {nullptr, nullptr, "C.UTF-8", true}, {nullptr, "C.UTF-8", "C", true},
        {"C", "C.UTF-8", "C.UTF-8", false},  {"", "", "C.UTF-8", true},
        {nullptr, nullptr, nullptr, false},  {"C.UTF-8", "POSIX", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.all ? c.all : "-") + " " + (c.ctype ? c.ctype : "-") + " " +
                     (c.lang ? c.lang : "-"));
        const LocaleEnvironment environment(c.all, c.ctype, c.lang);
        EXPECT_EQ(locale_is_utf8(), c.utf8);
    }
}

TEST(LocaleCharset, ANameWithoutCodesetIsAskedOfTheCLibraryAndTheProgramsLocaleStays) {
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    const LocaleEnvironment environment(nullptr, "xx_XX", nullptr);  // no such locale
    EXPECT_FALSE(locale_is_utf8());
    EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), before);
}

}  // namespace
}  // namespace pickwell::console::terminal
