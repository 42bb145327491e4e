/*
 * Finds, lists, adds and removes the adapters in a map of entries. Changes go through a
 * transaction, while adapters are handed out as shared pointers, which keep them alive even if
 * their entry goes.
 */
#include <qvkx/adapter/current/adapter_map.hpp>

namespace qvkx::adapter_map {

CPPAdapterV2Ptr find(const Map& map, std::u16string_view key) {
    const Entry entry = map[key];
    return entry ? entry->getAdapter() : nullptr;
}

std::vector<CPPAdapterV2Ptr> adaptersOf(const Map& map) {
    std::vector<CPPAdapterV2Ptr> adapters;
    adapters.reserve(map.size());
    for (auto position = map.begin(); position != map.end(); ++position) // `*` would make a handle for each
        if (const CPPAdapterV2Ptr& adapter = position->second->getAdapter())
            adapters.push_back(adapter);
    return adapters;
}

Entry add(const ModelElement::Impl& owner, Map& map, const std::u16string& key,
          const CPPAdapterV2Ptr& adapter) {
    if (!adapter || map[key])
        return {};
    rz::zero::Transaction transaction = owner.beginChange();
    Entry entry = Entry::create(owner.getModel());
    // Set before `insert`, which gets no key besides the one in the entry.
    entry->setName(key);
    entry->setAdapter(adapter);
    map.insert(entry);
    transaction.commit();
    return entry;
}

bool discard(const Entry& entry) {
    if (!entry)
        return false;
    // Declared before the transaction and so destroyed after it, even when an exception leaves
    // this function.
    const CPPAdapterV2Ptr heldUntilCommitted = entry->getAdapter();
    rz::zero::Transaction transaction = entry->beginChange();
    entry->setAdapter(nullptr); // a handle to the dead entry must not keep the adapter
    entry->destroy();
    transaction.commit();
    return true;
}

} // namespace qvkx::adapter_map
