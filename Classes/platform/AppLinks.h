#pragma once
// The web addresses the game opens through the Java side: the maker's privacy and terms pages,
// the maker's page and the game's page in the platform's app store. They belong to the
// deployment, not to the screens that open them: this is the one place they are set (a host or
// a test may change them before the screens open them). An empty address opens nothing and logs.
#include <string>

class AppLinks {
public:
    static std::string makerWebSite;   // the maker's web site; the privacy and terms pages hang below it
    static std::string developerPage;  // the maker's page in the platform's app store
    static std::string gameStorePage;  // the game's page in the platform's app store

    static std::string privacyPolicy();  // makerWebSite + "/privacy/"
    static std::string terms();          // makerWebSite + "/tos/"

    // Opens `url` through the Java side; an empty one only logs that `what` has no address.
    static void open(const std::string& url, const char* what);

    // The addresses as the game ships them.
    static void restoreDefaults();

    AppLinks() = delete;
};
