#pragma once
// The data string of a link, read and written field by field by name
// (LinkFields.h). Fields past the end read as ""; writing a field past the
// end adds empty fields up to it; every other field is kept as it was, so a
// string read and written back is unchanged.
//
// A field never takes a "|": it would shift every later field. setText and
// setList refuse such a text and hand back the message to show.

#include "links/LinkFields.h"

#include "XeLink.h"
#include "XeLinkSet.h"
#include "XeStoredPath.h"
#include "XeUtility.h"

#include <QStringList>

#include <functional>
#include <type_traits>

template<typename F>
concept LinkFieldName = std::is_enum_v<F>;

class LinkData
{
public:
    LinkData() = default;
    explicit LinkData(const QString &data);
    explicit LinkData(const XeLink &link) : LinkData(link.Data) {}

    QString data() const { return mFields.join(XeUtility::Separator()); }
    void writeTo(XeLink &link) const { link.Data = data(); }
    // Number of fields the string holds ("" has none).
    int count() const { return int(mFields.size()); }

    template<LinkFieldName F> QString text(F field) const { return textAt(int(field)); }
    // The field as a whole number; `otherwise` when it holds none.
    template<LinkFieldName F> int number(F field, int otherwise = 0) const { return numberAt(int(field), otherwise); }
    // A check-box field: true only for "1".
    template<LinkFieldName F> bool flag(F field) const { return textAt(int(field)) == QLatin1String("1"); }
    // A Boolean-text field (BoolToText form).
    template<LinkFieldName F> bool boolText(F field) const { return TextToBool(textAt(int(field))); }
    // An enumerated field; `otherwise` when it holds no number.
    template<typename E, LinkFieldName F> E choice(F field, E otherwise) const
    {
        return E(numberAt(int(field), int(otherwise)));
    }
    // This field and every one after it.
    template<LinkFieldName F> QStringList list(F first) const { return listFrom(int(first)); }
    // A file field taken against the document folder; `inside` is false for
    // an outside file (XeStoredPath), which a link shows but never writes.
    template<LinkFieldName F> XeStoredPath::Resolved file(F field, const QString &folder) const
    {
        return XeStoredPath::ResolveInside(folder, textAt(int(field)).trimmed());
    }

    // False, with the message in `error`, when `value` holds a "|"; the
    // field is then left as it was.
    template<LinkFieldName F> [[nodiscard]] bool setText(F field, const QString &value, QString *error = nullptr)
    {
        return setTextAt(int(field), value, error);
    }
    template<LinkFieldName F> void setNumber(F field, qint64 value) { setAt(int(field), QString::number(value)); }
    template<LinkFieldName F> void setFlag(F field, bool on) { setAt(int(field), on ? QStringLiteral("1") : QStringLiteral("0")); }
    template<LinkFieldName F> void setBoolText(F field, bool on) { setAt(int(field), BoolToText(on)); }
    template<LinkFieldName F, typename E> requires std::is_enum_v<E> void setChoice(F field, E value)
    {
        setAt(int(field), QString::number(int(value)));
    }
    // Replaces this field and every one after it by `values`; refused as a
    // whole when any of them holds a "|".
    template<LinkFieldName F> [[nodiscard]] bool setList(F first, const QStringList &values, QString *error = nullptr)
    {
        return setListFrom(int(first), values, error);
    }

    // The text form of a Boolean-text field, and its reading, which also
    // accepts the forms other programs of the suite have written.
    static QString BoolToText(bool value);
    static bool TextToBool(const QString &text);

    // Every file a link uses, as its data names it (relative to the
    // document's folder), or resolved against `folder` when one is given:
    // the played path, a shown window's file and sound, a note, a program
    // or file opened, a printed file, a played sound file, a spoken text
    // file. Documents a link opens are not among them (they are documents
    // of their own); empty fields are left out.
    static QStringList Files(const XeLink &link, const QString &folder = {});
    static QStringList Files(const XeLinkSet &links, const QString &folder = {});
    // Puts `map(name)` in place of every file name the link's data holds
    // (the same fields Files reads); true when a name changed.
    static bool MapFiles(XeLink &link, const std::function<QString(const QString &)> &map);

    // The message shown when a "|" would go into a field.
    static QString SeparatorRefusedMessage();
    // "" when `value` may be stored in a field, else the message.
    static QString CheckFieldText(const QString &value);

    bool operator==(const LinkData &) const = default;

private:
    QList<int> fileFields(const XeLink &link) const;
    QString textAt(int index) const;
    int numberAt(int index, int otherwise) const;
    QStringList listFrom(int first) const;
    void setAt(int index, const QString &value);
    bool setTextAt(int index, const QString &value, QString *error);
    bool setListFrom(int first, const QStringList &values, QString *error);

    QStringList mFields;
};
