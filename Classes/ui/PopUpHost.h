#pragma once
// The pop-ups a screen hosts (the hub, the level map, the HUD), declared in one table
// per host and kept, opened and closed here (worked example in Classes/README.md, "How a host
// shows a pop-up").
//
//   class HomeScreen : public engine::Layer, public ui::PopUpHost<HomeScreen>, ... {
//       static const ui::PopUps<HomeScreen> popUps;  // {&SettingsScreen::loadSettingsScreen, ui::Menus::Off}, ...
//       void enableMenu();   // the host's menus, turned off while a Menus::Off pop-up shows
//       void disableMenu();
//       SettingsScreen* m_settingsScreen() const;  // popUp<SettingsScreen>(), in the .cpp
//   };
//   hub->buildPopUps();                  // every pop-up the table makes at build, in its order
//   hub->openPopUp<SettingsScreen>();    // "In", the menus off
//
// Each pop-up is a child of its host, added at the table's z-order when it is made (at build,
// or on first use); the host holds no link of its own to it. Opening runs a sequence ("In"
// unless told otherwise) through the pop-up's own playAnimation when it has one (the pop-up
// keeps its own state there), else the scaffold's runSequence (or its animation manager), and
// turns the host's menus off when the table says so; closing runs "Out" and turns them on
// again. A pop-up that keeps an open flag (isOpen) is open while its flag says so, which
// opening and closing set (its own buttons clear it when they put it away); one without a flag
// is open from the host's opening to its closing. Everything is let go when the host goes.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/SequencePlayer.h"
#include "engine/Weak.h"

namespace ui {

// Whether the host's menus go off while the pop-up shows.
enum class Menus { Stay, Off };
// When the pop-up is made: with the host, or when it is first opened.
enum class Made { AtBuild, OnFirstUse };

template <class T>
struct SameType {
    using type = T;
};

// One pop-up of a host's table: its class (from its load function), how the host shows it, when
// it is made, its z-order on the host and the host's steps once it is there (`placed`: its
// position, its first sequence, a hook; may be null):
//   {&SettingsScreen::loadSettingsScreen, ui::Menus::Off}
template <class Host>
class PopUpEntry {
public:
    template <class T>
    PopUpEntry(T* (*load)(), Menus menus, Made made = Made::AtBuild,
               typename SameType<void (*)(Host& host, T& popUp)>::type placed = nullptr, int z = 0)
        : type(typeTag<T>()), menus(menus), made(made), z(z) {
        make = [load]() -> engine::Node* { return load(); };
        if (placed) place = [placed](Host& host, engine::Node* n) { placed(host, *static_cast<T*>(n)); };
        play = [](engine::Node* n, const std::string& name) { runOn(*static_cast<T*>(n), name); };
        flag = [](const engine::Node* n) { return openFlagOf(*static_cast<const T*>(n)); };
        setFlag = [](engine::Node* n, bool open) { setOpenFlag(*static_cast<T*>(n), open); };
    }

    template <class T>
    static const void* typeTag() {
        static const char tag = 0;
        return &tag;
    }

    const void* type;
    Menus menus;
    Made made;
    int z;
    std::function<engine::Node*()> make;
    std::function<void(Host&, engine::Node*)> place;
    std::function<void(engine::Node*, const std::string&)> play;
    // The pop-up's own open flag: 1 open, 0 closed, -1 it keeps none; and its setting (nothing
    // for a pop-up without one).
    std::function<int(const engine::Node*)> flag;
    std::function<void(engine::Node*, bool)> setFlag;

private:
    template <class T, class = void>
    struct HasPlayAnimation : std::false_type {};
    template <class T>
    struct HasPlayAnimation<T, std::void_t<decltype(std::declval<T&>().playAnimation(std::string()))>>
        : std::true_type {};
    template <class T, class = void>
    struct HasOpenFlag : std::false_type {};
    template <class T>
    struct HasOpenFlag<T, std::void_t<decltype(bool(std::declval<const T&>().isOpen))>> : std::true_type {};

    template <class T, class = void>
    struct HasRunSequence : std::false_type {};
    template <class T>
    struct HasRunSequence<T, std::void_t<decltype(std::declval<T&>().runSequence(std::string()))>> : std::true_type {};

    template <class T>
    static void runOn(T& popUp, const std::string& name) {
        if constexpr (HasPlayAnimation<T>::value)
            popUp.playAnimation(name);
        else if constexpr (HasRunSequence<T>::value)
            popUp.runSequence(name);
        else if (popUp.animationManager)
            popUp.animationManager->run(name);
    }
    template <class T>
    static void setOpenFlag(T& popUp, bool open) {
        if constexpr (HasOpenFlag<T>::value) popUp.isOpen = open;
    }
    template <class T>
    static int openFlagOf(const T& popUp) {
        if constexpr (HasOpenFlag<T>::value)
            return popUp.isOpen ? 1 : 0;
        else
            return -1;
    }
};

template <class Host>
using PopUps = std::vector<PopUpEntry<Host>>;

// The host side: Host derives from PopUpHost<Host>, is an engine node and declares
// `static const ui::PopUps<Host> popUps`, and enableMenu() and disableMenu() when it has menus.
template <class Host>
class PopUpHost {
public:
    // Makes every pop-up the table makes at build, in the table's order.
    void buildPopUps() {
        const PopUps<Host>& table = Host::popUps;
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].made == Made::AtBuild) makeAt(i);
    }

    // The pop-up of class T once it is made, else null.
    template <class T>
    T* popUp() const {
        const int i = indexOf<T>();
        if (i < 0 || size_t(i) >= made_.size()) return nullptr;
        return static_cast<T*>(made_[size_t(i)].get());
    }
    // The pop-up of class T, made now when it was not (null when its layout gives none).
    template <class T>
    T* makePopUp() {
        const int i = indexOf<T>();
        return i < 0 ? nullptr : static_cast<T*>(makeAt(size_t(i)));
    }
    // The pop-up's sequence player (its layout's animation manager), or null.
    template <class T>
    engine::SequencePlayer* popUpPlayer() const {
        T* p = popUp<T>();
        return p ? p->animationManager.get() : nullptr;
    }

    // Brings the pop-up of class T in (made first when needed): `sequence` run on it, the host's
    // menus off when the table says so. Null (and nothing done) when it cannot be made.
    template <class T>
    T* openPopUp(const std::string& sequence = "In") {
        const int i = indexOf<T>();
        if (i < 0) return nullptr;
        engine::Node* n = makeAt(size_t(i));
        if (!n) return nullptr;
        const PopUpEntry<Host>& e = Host::popUps[size_t(i)];
        opened_[size_t(i)] = true;
        e.play(n, sequence);
        e.setFlag(n, true);
        if (e.menus == Menus::Off) menus(false);
        return static_cast<T*>(n);
    }
    // Puts the pop-up of class T away: `sequence` run on it, the host's menus on again when the
    // table turned them off.
    template <class T>
    void closePopUp(const std::string& sequence = "Out") {
        const int i = indexOf<T>();
        if (i < 0) return;
        engine::Node* n = popUp<T>();
        if (!n) return;
        const PopUpEntry<Host>& e = Host::popUps[size_t(i)];
        opened_[size_t(i)] = false;
        e.play(n, sequence);
        e.setFlag(n, false);
        if (e.menus == Menus::Off) menus(true);
    }
    // Whether the pop-up of class T shows: its own flag, or for one without a flag, opened by the
    // host and not closed since.
    template <class T>
    bool isPopUpOpen() const {
        const int i = indexOf<T>();
        return i >= 0 && openAt(size_t(i));
    }
    // The open pop-ups, in the table's order.
    std::vector<engine::Node*> openPopUps() const {
        std::vector<engine::Node*> out;
        for (size_t i = 0; i < made_.size(); ++i)
            if (openAt(i)) out.push_back(made_[i].get());
        return out;
    }
    // Lets go of every pop-up: those still on the host go with it.
    void releasePopUps() {
        made_.clear();
        opened_.clear();
    }

protected:
    PopUpHost() = default;
    ~PopUpHost() { releasePopUps(); }

private:
    Host& host() { return static_cast<Host&>(*this); }

    template <class H, class = void>
    struct HasMenus : std::false_type {};
    template <class H>
    struct HasMenus<H,
                    std::void_t<decltype(std::declval<H&>().enableMenu()), decltype(std::declval<H&>().disableMenu())>>
        : std::true_type {};
    // The host's menus on or off (a host without menus has none to turn).
    void menus(bool on) {
        if constexpr (HasMenus<Host>::value) {
            if (on)
                host().enableMenu();
            else
                host().disableMenu();
        }
    }

    template <class T>
    static int indexOf() {
        const PopUps<Host>& table = Host::popUps;
        const void* type = PopUpEntry<Host>::template typeTag<T>();
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].type == type) return int(i);
        return -1;
    }

    engine::Node* makeAt(size_t i) {
        const PopUps<Host>& table = Host::popUps;
        if (made_.size() < table.size()) {
            made_.resize(table.size());
            opened_.resize(table.size(), false);
        }
        if (engine::Node* n = made_[i].get()) return n;
        const PopUpEntry<Host>& e = table[i];
        engine::Node* n = e.make();
        if (!n) return nullptr;
        made_[i] = n;
        host().add(n, e.z);
        if (e.place) e.place(host(), n);
        return n;
    }

    bool openAt(size_t i) const {
        if (i >= made_.size()) return false;
        const engine::Node* n = made_[i].get();
        if (!n) return false;
        const int flag = Host::popUps[i].flag(n);
        return flag < 0 ? bool(opened_[i]) : flag == 1;
    }

    std::vector<engine::Weak<engine::Node>> made_;
    std::vector<bool> opened_;
};

}  // namespace ui
