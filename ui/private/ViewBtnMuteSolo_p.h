#pragma once

#include <QRect>
#include <cstdint>

class ViewBtnMuteSolo;
class ViewLabel;

class ViewBtnMuteSoloPrivate
{
public:
    ViewBtnMuteSoloPrivate(ViewBtnMuteSolo* q, QRect labelGeometry, uint32_t channelNum, uint32_t solo);

    // The background for the state: lit while on and enabled (the toolkit's flag and Qt's).
    void update_colour();
    // Where the label goes: the owner's rectangle when it holds the letter; otherwise (a button
    // made with its parent alone, or a rectangle too small) the whole button, the letter centred.
    QRect label_rect() const;
    // The owner's rectangle holds the letter.
    bool label_fits() const;

    ViewBtnMuteSolo* const q;
    bool on = false;
    bool enabled = true;
    uint32_t solo;
    uint32_t channelNum;
    QRect labelGeometry;
    ViewLabel* label = nullptr;
};
