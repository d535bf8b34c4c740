/*
 * Turns the selected window or object into the texts of the status bar panels and sends them out
 * as signals, without showing anything itself. The type panel's picture and caption come from
 * NwSelectionMenus. Positions and sizes are stored in twips and converted to pixels before they
 * are formatted. Describe builds the message text from an object's link and its extras.
 */
#include "NwStatusPanels.h"

#include "NwSelectionMenus.h"
#include "XeTwips.h"
#include "XeWindow.h"
#include "links/LinkDescription.h"

void NwStatusPanels::ShowWindow(const XeWindow &window, const QRect &twips)
{
    // The type panel gets the kind's picture and caption together with the Primary flag. The
    // message panel shows the window's file.
    emit windowTypeShown(NwSelectionMenus::TypePicture(window.WinType), NwSelectionMenus::TypeCaption(window.WinType),
                         window.Primary);
    emit messageShown(window.FileName);
    ShowPlace(twips);
}

void NwStatusPanels::ShowObject(const XeWindow &window, const XeObjectHandle &object, const QRect &twips)
{
    emit messageShown(Describe(window, object));
    ShowPlace(twips);
}

void NwStatusPanels::ShowPlace(const QRect &twips)
{
    // Each coordinate is divided separately by XeTwips::PerPixel.
    emit positionShown(QStringLiteral("%1,%2").arg(twips.x() / XeTwips::PerPixel).arg(twips.y() / XeTwips::PerPixel));
    emit sizeShown(QStringLiteral("%1x%2").arg(twips.width() / XeTwips::PerPixel).arg(twips.height() / XeTwips::PerPixel));
}

void NwStatusPanels::ShowPage(const QSize &pixels)
{
    // The page is shown at the origin, and its size is already given in pixels, so nothing is
    // converted.
    emit positionShown(QStringLiteral("0,0"));
    emit sizeShown(QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height()));
}

void NwStatusPanels::Clear()
{
    // Primary is passed as true so the emptied panel is not drawn as a non-primary window. The
    // message panel is left as it is.
    emit windowTypeShown(QString(), QString(), true);
    emit positionShown(QString());
    emit sizeShown(QString());
}

QString NwStatusPanels::Describe(const XeWindow &window, const XeObjectHandle &object)
{
    QString text;
    switch (object.ObjectKind) {
    case XeObjectHandle::Button:
        if (const auto b = window.ButtonById(object.Id)) {
            // Only the first link of the set, at index 1, is described.
            if (!b->Links.isEmpty())
                text = LinkDescription::Describe(b->Links.Item(1));
            if (b->HasConditions())
                text += QStringLiteral(" (condizioni: ")
                        + QString(b->Conditions).replace(QLatin1Char('|'), QStringLiteral(", ")) + QLatin1Char(')');
        }
        break;
    case XeObjectHandle::TextField:
        if (const auto f = window.TextFieldById(object.Id)) {
            if (f->HasLink)
                text = LinkDescription::Describe(f->Link);
            if (f->Combo)
                text += QStringLiteral(" (Campo Lista)");
        }
        break;
    case XeObjectHandle::ImageField:
        // The image field is shown by its id; for example, id 7 gives "Campo Anteprima 7".
        text = QStringLiteral("Campo Anteprima ") + QString::number(object.Id);
        break;
    default:
        break;
    }
    return text;
}
