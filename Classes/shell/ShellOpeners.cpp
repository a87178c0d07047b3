#include "shell/ShellOpeners.h"

#include "ui/Openers.h"

void registerShellOpeners() {
    // The hub registers ui::opener::HomeScreen here once it is built.
}
