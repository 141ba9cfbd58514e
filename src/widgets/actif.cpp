// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/actif.h"

namespace widgets {

Actif& actif() {
    static Actif a;
    return a;
}

}  // namespace widgets
