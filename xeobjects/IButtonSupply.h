#pragma once
// What the button dialogs of the core library ask of the program's
// favourites: take a button as a new favourite, and write the favourites.

#include <QString>

class XeButton;

class IButtonSupply
{
public:
    virtual ~IButtonSupply() = default;

    // Adds a copy of `button` as a favourite; nothing when the list is full.
    virtual void AddButton(const XeButton &button) = 0;
    virtual void SaveToFile(const QString &fileName) = 0;
};
