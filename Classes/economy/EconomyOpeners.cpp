#include "economy/EconomyOpeners.h"

#include "economy/TicketCounterUI.h"

void registerEconomyOpeners() {
    // The tickets pop-up on the host given (ui::opener::TicketCounterUI).
    TicketCounterUI::registerOpener();
}
