#pragma once
#include <QStringList>

// The skins the hub's skin pop-up offers, in the order it lists them.
const QStringList& SkinNames();
