#pragma once
// The objects of the module's configuration windows, served from the very
// descriptor tables the windows are built from (library kxt_catalogue), so
// that every window finds its scalars and its table rows on the simulated
// switch without a line of per-window code.
//
// Each variable list of the catalogue becomes agent descriptors: scalar lists
// give scalars; table lists give one table per entry their columns live in,
// indexed by the list's key columns. An entry named by several windows is
// merged into one table. Values are plausible defaults of each object's
// syntax and option list; tables get rows of index values of the right
// syntax (ports 1–10 for port tables).
#include "agent/ObjectStore.h"
#include "catalogue/CatalogueTypes.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace kxt::agent {

class CatalogueObjects {
public:
    // Built once from CatalogueAreas(); the descriptors live as long as the process.
    static const CatalogueObjects& instance();

    const std::vector<ObjectDesc>& scalars() const { return scalars_; }
    std::vector<const TableDesc*> tables() const;

    struct TableData;  // a table's descriptors and the storage its spans point into

    explicit CatalogueObjects(const std::vector<MenuArea>& areas);
    ~CatalogueObjects();
    CatalogueObjects(const CatalogueObjects&) = delete;
    CatalogueObjects& operator=(const CatalogueObjects&) = delete;

    // Keeps a text alive for the descriptors' `const char*` fields.
    const char* keep(std::string text);

private:
    std::deque<std::string> texts_;
    std::vector<ObjectDesc> scalars_;
    std::vector<std::unique_ptr<TableData>> tables_;
};

// Adds the catalogue's objects to `store`, leaving out every object the
// store already has (the hand-written tables of SwitchMib stay authoritative)
// and any object whose OID would nest with one the store has.
void registerCatalogueObjects(ObjectStore& store, const CatalogueObjects& objects = CatalogueObjects::instance());

}  // namespace kxt::agent
