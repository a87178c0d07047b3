/*
 * Keeps three replaceable link addresses and passes the chosen one to Ostrel. The two legal pages
 * are built from makerWebSite at each call, so changing the site moves both.
 */
#include "platform/AppLinks.h"

#include "engine/Log.h"
#include "platform/Ostrel.h"

namespace {

constexpr const char* kMakerWebSite = "https://www.qorgames.com";
constexpr const char* kDeveloperPage = "market://search?q=pub:QOR+Games";
constexpr const char* kGameStorePage = "market://details?id=com.qor.games.tolvaro";

// Drops one trailing slash before joining, so "site/" and "/tos/" give "site/tos/". An empty site
// stays empty, which lets open() log it instead of opening a bare path.
std::string below(const std::string& site, const char* path) {
    if (site.empty()) return {};
    const bool slash = site.back() == '/';
    return (slash ? site.substr(0, site.size() - 1) : site) + path;
}

}  // namespace

std::string AppLinks::makerWebSite = kMakerWebSite;
std::string AppLinks::developerPage = kDeveloperPage;
std::string AppLinks::gameStorePage = kGameStorePage;

std::string AppLinks::privacyPolicy() { return below(makerWebSite, "/privacy/"); }

std::string AppLinks::terms() { return below(makerWebSite, "/tos/"); }

void AppLinks::open(const std::string& url, const char* what) {
    if (url.empty()) {
        engine::log("No address is set for %s: nothing to open", what);
        return;
    }
    Ostrel::openURL(url);
}

void AppLinks::restoreDefaults() {
    makerWebSite = kMakerWebSite;
    developerPage = kDeveloperPage;
    gameStorePage = kGameStorePage;
}
