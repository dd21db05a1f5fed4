#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/engine/DesktopDevice.h"
#include "support/TempFolder.h"

namespace {

// Children of this process that ended and were never reaped.
int Zombies() {
    int zombies = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 && state == 'Z' &&
            parent == getpid())
            ++zombies;
    }
    return zombies;
}

// The desktop's opener replaced by a script of the test that notes each address and ends.
class DesktopOpener : public ::testing::Test {
protected:
    DesktopOpener() {
        const auto script = folder.path() / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\necho \"$1\" >> '" << opened().string() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        path = std::getenv("PATH");
        setenv("PATH", (folder.path().string() + ":" + path).c_str(), 1);
        device.onPageOpened = [this] { ++pagesOpened; };
    }
    ~DesktopOpener() override { setenv("PATH", path.c_str(), 1); }
    std::filesystem::path opened() const { return folder.path() / "opened.txt"; }
    std::string Opened() const {
        std::ifstream in(opened());
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WaitForTheOpeners() {
        for (int i = 0; i < 100 && (Zombies() > 0 || Opened().empty()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    TempFolder folder;
    std::string path;
    engine::DesktopDevice device;
    int pagesOpened = 0;
};

TEST_F(DesktopOpener, OpensWebPagesAndReapsEveryOpener) {
    for (int i = 0; i < 5; ++i) device.OpenURL("https://example.org/page" + std::to_string(i));
    WaitForTheOpeners();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Zombies(), 0) << "an opener was left unreaped";
    EXPECT_EQ(pagesOpened, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(Opened().find("https://example.org/page" + std::to_string(i) + "\n"), std::string::npos);
}

TEST_F(DesktopOpener, OpensNothingButWebPages) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "", "ftp://example.org/"})
        device.OpenURL(url);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(pagesOpened, 0);
    EXPECT_EQ(Opened(), "");
}

// The system language from the locale's variables, in their order; the C locale names none.
TEST(DesktopLanguage, ComesFromTheLocale) {
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* language;
    };
    const char* kept = std::getenv("LANG");
    const std::string keptLang = kept ? kept : "";
    for (const Case& c : {Case{"", "fr_FR.UTF-8", "French"}, Case{"de_DE", "fr_FR.UTF-8", "German"},
                          Case{"C.UTF-8", "ja_JP.UTF-8", "Japanese"}, Case{"", "C.UTF-8", "English"},
                          Case{"POSIX", "", "English"}, Case{"", "tlh_XX.UTF-8", "Unknown"}}) {
        setenv("LC_ALL", c.lcAll, 1);
        unsetenv("LC_MESSAGES");
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(engine::DesktopDevice().systemLanguage(), c.language) << c.lcAll << " " << c.lang;
    }
    unsetenv("LC_ALL");
    setenv("LANG", keptLang.c_str(), 1);
}

}  // namespace
