/*
 * Writes the menu catalogue as an indented JSON document. The lines of the areas are first
 * gathered into one flat list, which a recursive walk folds into nested submenus by the depth of
 * each line, with one read position shared by all levels. A line becomes an object with a few
 * common fields, and its kind decides what is added, down to the tables, formats and options of a
 * configuration command.
 */
#include "shell/script/CatalogueJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Reads the bytes as Latin-1 and turns a null pointer into an empty string.
QString Text(const char *text) { return QString::fromLatin1(text ? text : ""); }

// Keeps a missing text (JSON null) apart from an empty one, which Text alone would merge.
QJsonValue TextOrNull(const char *text) { return text ? QJsonValue(Text(text)) : QJsonValue(); }

// Zero counts as "not set" and is written as null.
QJsonValue NumberOrNull(int32_t value) { return value ? QJsonValue(value) : QJsonValue(); }

const char *KindName(MenuKind kind) {
    switch (kind) {
    case MenuKind::Submenu: return "submenu";
    case MenuKind::Separator: return "separator";
    case MenuKind::Special: return "S";
    case MenuKind::External: return "E";
    case MenuKind::Window: return "W";
    case MenuKind::Config: return "C";
    }
    return "?";
}

// Gives one [value, label] pair per item; a missing list and an empty one both give an empty
// array.
QJsonArray Options(const VnOptionList *options) {
    QJsonArray pairs;
    if (!options)
        return pairs;
    for (int i = 0; i < options->Count(); ++i) {
        const VnOptionItem &item = options->Item(i);
        const QJsonValue value = options->kind() == VnOptionList::IntegerValues
                                     ? QJsonValue(item.number)
                                     : QJsonValue(QString::fromLatin1(item.value.c_str()));
        pairs.append(QJsonArray{value, QString::fromLatin1(item.label.c_str())});
    }
    return pairs;
}

QJsonObject List(const ConfigList &list) {
    QJsonArray entries;
    // The table ends at the first entry whose `oid` is a null pointer. An entry with an empty
    // `oid` does not end it and is written with a null "oid".
    for (const VnSNMPVarDesc *d = list.table; d && d->oid; ++d) {
        QJsonObject entry{
            {"label", Text(d->label)},
            {"oid", *d->oid ? QJsonValue(Text(d->oid)) : QJsonValue()},
            {"syntax", d->syntax},
            {"access", d->access},
            {"options", Options(d->options)},
        };
        // The distance from the start of the table is the entry's index. The field appears only
        // where the access in use differs from the declared one.
        if (const int32_t inUse = AccessInUse(list, static_cast<int32_t>(d - list.table)); inUse != d->access)
            entry["accessInUse"] = inUse;
        entries.append(entry);
    }
    return QJsonObject{
        {"panel", list.panel == PanelKind::Editor ? "editor" : "table"},
        {"itemType", list.itemType},
        {"keyCount", list.keyCount},
        {"entries", entries},
    };
}

void AddConfig(QJsonObject &entry, const MenuLine &line) {
    const ConfigCommand &command = *line.config;
    QJsonArray lists, rowStatus, formats, pages;
    bool deleteOnly = false;
    for (const ConfigList &list : command.lists) {
        lists.append(List(list));
        rowStatus.append(list.rowStatus >= 0 ? QJsonValue(list.rowStatus) : QJsonValue());
        // One delete-only list marks the whole command.
        deleteOnly |= list.deleteOnly;
        // The formats of all lists go into one array, which does not tell the list they came from.
        for (const ConfigFormat &format : list.formats)
            formats.append(QJsonArray{format.index, Text(format.spec)});
        if (command.pages)
            pages.append(Text(list.pageName));
    }
    const char *hooks = command.hooks == TableHooks::NetTable         ? "NetTable"
                        : command.hooks == TableHooks::ComponentTable ? "ComponentTable"
                                                                      : nullptr;
    entry["title"] = Text(line.title ? line.title : line.caption);
    entry["lists"] = lists;
    // A command with pages gets an array with one element per list, any other just the value of
    // its first list: row states 4 and -1 give [4, null] with pages and 4 without.
    entry["rowStatus"] = command.pages ? QJsonValue(rowStatus) : rowStatus.isEmpty() ? QJsonValue() : rowStatus[0];
    entry["deleteOnly"] = deleteOnly;
    entry["formats"] = formats;
    entry["height"] = NumberOrNull(command.height);
    entry["timeout"] = NumberOrNull(command.timeout);
    entry["v2c"] = command.v2c;
    entry["pages"] = pages;
    entry["hooks"] = TextOrNull(hooks);
    entry["noEdit"] = command.noEdit;
    entry["noEditButton"] = command.noEditButton;
}

QJsonObject Entry(const MenuLine &line, bool enabled) {
    QJsonObject entry{{"caption", Text(line.caption)}, {"kind", KindName(line.kind)}, {"enabled", enabled}};
    switch (line.kind) {
    // Items puts the real children in place of this array once it has read the lines below.
    case MenuKind::Submenu: entry["items"] = QJsonArray(); break;
    case MenuKind::External: entry["tool"] = Text(line.target); break;
    case MenuKind::Window:
        entry["window"] = Text(line.target);
        entry["title"] = Text(line.title ? line.title : line.caption);
        break;
    case MenuKind::Config:
        if (line.config)
            AddConfig(entry, line);
        break;
    default: break;
    }
    return entry;
}

// Builds the nested items of lines [at, end) deeper than `depth`.
QJsonArray Items(const std::vector<const MenuLine *> &lines, std::size_t &at, int depth,
                 const std::function<bool(const MenuLine &)> &enabledOf) {
    QJsonArray items;
    // For the depths 0, 1, 1, 0 the outer call takes the first line, the inner call the next two,
    // and the outer one goes on with the fourth. Any other depth ends the loop, so deeper lines
    // must follow a submenu line directly and start exactly one level below it.
    while (at < lines.size() && lines[at]->depth == depth) {
        const MenuLine &line = *lines[at++];
        QJsonObject entry = Entry(line, enabledOf(line));
        if (line.kind == MenuKind::Submenu)
            entry["items"] = Items(lines, at, depth + 1, enabledOf);
        items.append(entry);
    }
    return items;
}

} // namespace

std::string CatalogueJson(const std::vector<MenuArea> &areas, const std::function<bool(const MenuLine &)> &enabledOf) {
    std::vector<const MenuLine *> lines;
    // The pointers refer into `areas`, so `enabledOf` receives the caller's own lines and not
    // copies.
    for (const MenuArea &area : areas)
        for (const MenuLine &line : area)
            lines.push_back(&line);
    std::size_t at = 0;
    const QJsonObject root{{"enterpriseRoot", kEnterpriseRoot}, {"menu", Items(lines, at, 0, enabledOf)}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}
