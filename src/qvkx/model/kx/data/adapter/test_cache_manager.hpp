#pragma once

#include <qvkx/model/kx/data/adapter/test_source_workspace_pair.hpp>
#include <qvkx/model/pattern/element.hpp>
#include <qvkx/model/pattern/kinds/collection_kinds.hpp>

namespace kx::data::adapter {

struct TestCacheManagerProperties : qvkx::Properties {
    QVKX_PROPERTY(WksMap, wksMap, ChildMap<TestSourceWorkspacePair>, NonPublic | LowerCaseName);
};

/// Lets the test of an adapter drive `AdapterManagerV2`, and look at the results one variable at a time.
/// Destroying it closes no source.
class TestCacheManager : public qvkx::Element<TestCacheManager, TestCacheManagerProperties> {
public:
    class Impl;
};

/// For a source and section that are not connected, an operation does nothing and answers false or null.
/// A connection that `openConnection` made, while it keeps the key it was made with, serves that very source
/// and section alone; any other, whether filed in `wksMap` by a caller or given a new key, serves every pair
/// whose key is its key. A connection filed without a container makes every operation but `closeConnection`
/// raise, and one whose container lacks a workspace makes reading or putting a variable there raise.
class TestCacheManager::Impl : public qvkx::ElementBody<TestCacheManager> {
public:
    /// Opens the source, with empty workspaces. False, with nothing changed, if it does not exist or no
    /// adapter reads it. Otherwise raises "UniquenessConstraint", with nothing changed, if a connection holds
    /// its key, whichever pair that connection serves. False, with nothing changed, if the section's compiled
    /// adapter fails to open it, or the compiled cache holds its key for another source and section.
    virtual bool openConnection(const std::u16string& source, const std::u16string& section);

    /// Reads the data anew, and the conditional data if there are condition controls. False if the adapter
    /// reports a failure; one that does not support conditional data has not failed.
    virtual bool refreshData(const std::u16string& source, const std::u16string& section);

    /// The connection's container stays in the model.
    virtual bool closeConnection(const std::u16string& source, const std::u16string& section);

    /// A copy of the variable; null if there is none.
    virtual qvkx::host::ArrayPtr getItem(const std::u16string& source, const std::u16string& section,
                                         const std::u16string& varName) const;
    virtual qvkx::host::ArrayPtr getConditionalItem(const std::u16string& source,
                                                    const std::u16string& section,
                                                    const std::u16string& varName) const;

    /// Sets a variable of the data to a copy of the item. The source sees it at the next `save`.
    virtual void putItem(const std::u16string& source, const std::u16string& section,
                         const std::u16string& varName, const vqArray* item);

    /// False if the adapter reports a failure.
    virtual bool save(const std::u16string& source, const std::u16string& section) const;

    /// Both are about `TestV2Adapter`, and do nothing if it is as wanted already.
    virtual void registerTestAdapter(const std::u16string& unused) const;
    virtual void unregisterTestAdapter(const std::u16string& unused) const;

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<TestCacheManager>("1e8ba375-74a8-3616-ae98-c604560f9c0d",
            operation<&Impl::openConnection>("openConnection", "source", "section"),
            operation<&Impl::refreshData>("refreshData", "source", "section"),
            operation<&Impl::closeConnection>("closeConnection", "source", "section"),
            operation<&Impl::getItem>("getItem", "source", "section", "varName"),
            operation<&Impl::getConditionalItem>("getConditionalItem", "source", "section", "varName"),
            operation<&Impl::putItem>("putItem", "source", "section", "varName", "item"),
            operation<&Impl::save>("save", "source", "section"),
            operation<&Impl::registerTestAdapter>("registerTestAdapter", "unused"),
            operation<&Impl::unregisterTestAdapter>("unregisterTestAdapter", "unused")).hidden();
        // clang-format on
    }

private:
    /// The connection that serves them, as said above; empty if there is none.
    TestSourceWorkspacePair findPair(const std::u16string& source, const std::u16string& section) const;
};

} // namespace kx::data::adapter
