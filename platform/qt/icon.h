#pragma once
// What an HICON stands for: a toolkit icon with all its pictures.

#include <QIcon>

namespace afx {

struct Icon {
    QIcon icon;
};

}  // namespace afx
