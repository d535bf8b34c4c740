/*
 * Turns the suite's image keys into icons. The table maps each key to freedesktop icon names.
 * themeFile searches the Adwaita theme of each XDG data directory for the first name that has a
 * file, and caches the answer per key. icon loads that file or falls back to a drawn tile, so
 * every key gets some icon. keys and imageList walk the table in its order.
 */
#include "XeIconTheme.h"

#include "XeImageList.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

// One table row: the image key and the theme names to try, best first. An empty list means the key
// is always drawn.
struct KeyNames
{
    const char *key;
    QStringList names;
};

// Image key -> freedesktop names; the first one the theme holds wins.
const QList<KeyNames> &table()
{
    // Built once, on first use. Keys are matched exactly and case-sensitively, and several keys
    // can share a name, such as format-justify-center.
    static const QList<KeyNames> entries = {
        {"Nuovo", {"document-new"}},
        {"Apri", {"document-open"}},
        {"Salva", {"document-save"}},
        {"Stampa", {"document-print"}},
        {"Lettore", {"media-playback-start"}},
        {"Autore", {"document-edit", "accessories-text-editor"}},
        {"Annulla", {"edit-undo"}},
        {"Taglia", {"edit-cut"}},
        {"Copia", {"edit-copy"}},
        {"Incolla", {"edit-paste"}},
        {"EditorGrafico", {"applications-graphics", "image-x-generic"}},
        {"OttimizzaImg", {"image-x-generic"}},
        {"ModificaDiapo", {"x-office-presentation"}},
        {"ModificaTesto", {"x-office-document", "accessories-text-editor"}},
        {"Sinistra", {"format-justify-left"}},
        {"Centro", {"format-justify-center"}},
        {"Destra", {"format-justify-right"}},
        {"Basso", {"go-bottom"}},
        {"Mezzo", {"format-justify-fill"}},
        {"Alto", {"go-top"}},
        {"Griglia", {"view-grid", "view-app-grid"}},
        {"DimLarghezza", {"object-flip-horizontal"}},
        {"DimAltezza", {"object-flip-vertical"}},
        {"DimEntrambi", {"view-fullscreen"}},
        {"DimGriglia", {"view-app-grid", "view-grid"}},
        {"DistribVerticale", {"view-list"}},
        {"DistribOrizzontale", {"view-continuous"}},
        {"CentraOriz", {"format-justify-center"}},
        {"CentraVert", {"view-restore"}},
        {"Sfondo", {"preferences-desktop-wallpaper"}},
        {"Immagine", {"insert-image"}},
        {"TestoDaFile", {"insert-text"}},
        {"Video", {"video-x-generic", "camera-video"}},
        {"OggettoOLE", {"insert-object"}},
        {"Database", {"x-office-spreadsheet"}},
        {"Internet", {"web-browser", "network-workgroup"}},
        {"Browser", {"image-x-generic", "folder-pictures"}},
        {"Suono", {"audio-x-generic", "audio-volume-high"}},
        {"CampoTesto", {"insert-text"}},
        {"TastoScelta", {"checkbox-checked", "object-select"}},
        {"Collegamento", {"insert-link"}},
        {"Info", {"dialog-information"}},
        {"Ordine", {"view-sort-ascending"}},
        {"Dimensioni", {"zoom-fit-best"}},
        {"Bordo", {"view-paged"}},
        {"Effetto", {"starred"}},
        {"Zoom", {"zoom-in"}},
        {"SaltaAlNodo", {"go-jump"}},
        {"Mappa", {"find-location", "mark-location"}},
        {"MappaLocale", {"mark-location"}},
        {"Gestione", {"system-file-manager", "folder"}},
        {"Sommario", {"help-contents", "help-browser"}},
        {"Web", {"web-browser"}},
        {"Inizio", {"go-first"}},
        {"CapoversoPrec", {"go-previous"}},
        {"NodoPrec", {"media-skip-backward"}},
        {"FinestraSuGiu", {"go-down"}},
        {"Help", {"help-browser", "help-contents"}},
        // Scribewell's tool bar, format bar and menus.
        {"Trova", {"edit-find"}},
        {"DataeOra", {"appointment-new", "x-office-calendar"}},
        {"Formula", {"accessories-calculator", "applications-science"}},
        {"Carattere", {"preferences-desktop-font"}},
        {"Paragrafo", {"format-indent-more"}},
        {"IngrandisciFont", {"zoom-in"}},
        {"RiduciFont", {"zoom-out"}},
        {"Maiuscole-Minuscole", {}},
        {"Grassetto", {"format-text-bold"}},
        {"Italico", {"format-text-italic"}},
        {"Sottolineato", {"format-text-underline"}},
        {"Ombrato", {}},
        {"ColoreFont", {"color-select"}},
        {"Apice", {"go-up"}},
        {"Pedice", {"go-down"}},
        {"AllSinistra", {"format-justify-left"}},
        {"AllCentrato", {"format-justify-center"}},
        {"AllDestra", {"format-justify-right"}},
        {"AllGiustificato", {"format-justify-fill"}},
        {"ModoLavoro", {"input-mouse", "edit-select"}},
        {"ModoSpostamento", {"object-move", "view-fullscreen"}},
    };
    return entries;
}

QStringList iconRoots()
{
    QStringList roots;
    // XDG_DATA_DIRS is a colon-separated list; when it is unset or empty, the usual two system
    // folders are used.
    QString dataDirs = QString::fromLocal8Bit(qgetenv("XDG_DATA_DIRS"));
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    // Empty entries, such as from a doubled colon, are skipped; only the Adwaita folder under each
    // directory is searched, in the listed order.
    for (const QString &dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        roots << dir + QStringLiteral("/icons/Adwaita");
    return roots;
}

QString findThemeFile(const QString &name)
{
    static const QStringList contexts = {QStringLiteral("actions"), QStringLiteral("apps"),
                                         QStringLiteral("mimetypes"), QStringLiteral("places"),
                                         QStringLiteral("status"), QStringLiteral("devices"),
                                         QStringLiteral("categories"), QStringLiteral("legacy"),
                                         QStringLiteral("emblems"), QStringLiteral("ui")};
    // Search order: directory, then context, then a symbolic SVG, plain SVG and 16x16 PNG. The
    // first regular file wins, so a match in an earlier directory beats a better format in a later
    // one.
    for (const QString &root : iconRoots())
        for (const QString &context : contexts) {
            for (const QString &file : {root + QStringLiteral("/scalable/") + context + QLatin1Char('/') + name + QStringLiteral("-symbolic.svg"),
                                        root + QStringLiteral("/scalable/") + context + QLatin1Char('/') + name + QStringLiteral(".svg"),
                                        root + QStringLiteral("/16x16/") + context + QLatin1Char('/') + name + QStringLiteral(".png")})
                if (QFileInfo(file).isFile())
                    return file;
        }
    // An empty string means no root held any of the candidate files.
    return {};
}

} // namespace

QStringList XeIconTheme::keys()
{
    QStringList out;
    for (const KeyNames &entry : table())
        out << QLatin1String(entry.key);
    return out;
}

QStringList XeIconTheme::themeNames(const QString &key)
{
    // A linear scan of the table; an unknown key gets an empty list and is therefore drawn.
    for (const KeyNames &entry : table())
        if (key == QLatin1String(entry.key))
            return entry.names;
    return {};
}

QString XeIconTheme::themeFile(const QString &key)
{
    // Answers are cached per key for the life of the process, empty ones included, so an icon
    // installed later is not seen until restart.
    static QHash<QString, QString> cache;
    const auto hit = cache.constFind(key);
    if (hit != cache.constEnd())
        return *hit;
    QString file;
    // A later name is looked up only when the earlier ones found no file.
    for (const QString &name : themeNames(key)) {
        file = findThemeFile(name);
        if (!file.isEmpty())
            break;
    }
    cache.insert(key, file);
    return file;
}

QIcon XeIconTheme::drawnIcon(const QString &key)
{
    // A rounded tile with the key's first letters, coloured by the key, so
    // that two drawn pictures side by side are told apart.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The hue is the key's hash modulo 360, so a key gets the same colour every time it is drawn
    // within a run; saturation and value are fixed.
    const QColor colour = QColor::fromHsv(int(qHash(key) % 360), 150, 170);
    painter.setBrush(colour);
    painter.setPen(colour.darker(140));
    // The 1.5-pixel inset keeps the antialiased outline of the 29-pixel tile inside the 32-pixel
    // pixmap.
    painter.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Only the first two characters are drawn, for example "Sa" for Salva, so keys that start
    // alike differ only by colour.
    painter.drawText(pixmap.rect(), Qt::AlignCenter, key.left(2));
    // The painter is ended before the pixmap is handed to QIcon, so all drawing is finished first.
    painter.end();
    return QIcon(pixmap);
}

QIcon XeIconTheme::icon(const QString &key)
{
    const QString file = themeFile(key);
    if (!file.isEmpty()) {
        QIcon fromTheme(file);
        // A file that exists but gives no 16x16 pixmap, such as an unreadable SVG, also falls back
        // to the drawn tile.
        if (!fromTheme.pixmap(16, 16).isNull())
            return fromTheme;
    }
    return drawnIcon(key);
}

XeImageList XeIconTheme::imageList()
{
    XeImageList list;
    for (const QString &key : keys())
        list.add(key, icon(key));
    return list;
}
