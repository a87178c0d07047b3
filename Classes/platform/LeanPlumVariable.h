#pragma once
// Lives, their refill timer, the daily-bonus clock, the local-notification switch, the install
// source and analytics events: all of them live on the Java activity. The game never counts lives
// itself; it asks and tells the Java side.
//
// When a Java method cannot be found no call is made and each operation answers its fallback;
// the lives count and the minutes to the next life answer the last value the Java side gave.
#include <string>

class LeanPlumVariable {
public:
    // The Java activity that every bridge call names.
    static constexpr const char* kActivityClass = "com/qor/games/tolvaro/Tolvaro";

    static int lifes;     // last lives count from the Java side; 6 before the first answer
    static int timeDiff;  // last minutes to the next life; 1 before the first answer

    static int getLifes();
    static int numberOfMinsForNextLife();
    // One life is used (level lost or quit); challenge games cost no life.
    static void consumeLife();
    static void addLifes(int count);
    static void setLifes(int count);

    static void logOnLeanPlum(const std::string& event);
    static void logOnLeanPlum(const std::string& event, double value);
    static void logOnLeanPlumWithParams(const std::string& event, const std::string& param, double value);

    static void setNotificationSwitch(int on);
    static bool getNotificationStatus();
    static bool isInstalledFromZelto();
    static bool isBonus();
    static int getDayOfBonus();
    // Milliseconds until the next daily bonus (the Java side answers a long).
    static int getHours();
    static void resetDailyRewardTimer();
    static std::string getAdSourceJSON();

    static void getMins() {}
    static void getSeconds() {}

    LeanPlumVariable() = delete;
};

// A short message on screen through the Java activity.
void showToastMsg(const std::string& message);
// Starts the store purchase of a product id; the delivery arrives later through onConsumed.
void buyJni(const std::string& productId);
