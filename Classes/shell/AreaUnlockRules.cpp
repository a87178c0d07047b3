/*
 * Maps stored area characters to lock looks and to the map's next step, without touching the
 * storage: the results are plain values.
 */
#include "shell/AreaUnlockRules.h"

std::string padPanelData(std::string panelData, int areas) {
    while (int(panelData.size()) < areas) panelData += '0';
    return panelData;
}

char panelCharOf(const std::string& panelData, int area) {
    // Area 0 would pass the size test and then wrap to a huge index, so the lower bound is checked
    // as well.
    if (area < 1 || size_t(area) > panelData.size()) return '0';
    return panelData[size_t(area) - 1];
}

int areaStateOfPanelChar(char c) {
    switch (c) {
        case '0': return 1;
        case '1': return 2;
        case '2': return 0;
        default: return -1;
    }
}

AreaUnlockStep areaUnlockStep(bool enoughStars, char next) {
    AreaUnlockStep s;
    switch (next) {
        case '0':
            s.fillCellsOnly = true;
            s.labels = true;
            s.queued = true;
            s.entryState = enoughStars ? 2 : 0;
            // Too few stars still advance '0' to '1', so the following call for this area takes
            // the '1' case.
            s.next = enoughStars ? '2' : '1';
            break;
        case '1':
            s.labels = true;
            s.queued = true;
            s.entryState = enoughStars ? 1 : 3;
            s.next = enoughStars ? '2' : '1';
            break;
        case '2':
            s.fillPage = true;
            s.next = '2';
            break;
        default:
            s.checkValue = true;
            s.queued = true;
            // An unexpected character is kept as it is until there are enough stars.
            s.next = enoughStars ? '2' : next;
            break;
    }
    return s;
}
