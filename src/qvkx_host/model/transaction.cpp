#include <qvkx_host/model/transaction.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/model.hpp>
#include <qvkx_host/model/storage.hpp>

#include <unordered_map>

namespace rz::zero {

struct Transaction::OldValues {
    struct Entry {
        ModelElement element; // keeps the key from being reused
        std::unique_ptr<ModelElement::Impl::Storage> storage;
    };
    std::unordered_map<const ElementImpl*, Entry> entries;
};

Transaction::Transaction(Model::Impl& model, bool keepOldValues)
    : m_model(Model::of(&model)),
      m_journal(model.m_journal),
      m_outer(m_journal.m_innermost),
      m_mark(m_journal.m_newest),
      m_oldValues(keepOldValues ? std::make_unique<OldValues>() : nullptr) {
    if (!model.isAlive())
        reportException(rz0::messages::ModelDestroyed());
    if (model.m_frozen)
        reportException(rz0::messages::ModelFrozen());
    m_journal.m_innermost = this;
}

Transaction::~Transaction() {
    // Transactions on the heap can end out of order; the ones inside this one end with it.
    while (m_open)
        m_journal.m_innermost->abandon();
}

void Transaction::commit() {
    if (!m_model)
        reportException(rz0::messages::ModelDestroyed());
    if (m_journal.m_innermost != this)
        reportException(rz0::messages::TransactionOutOfOrder());
    close();
    if (!m_outer)
        m_journal.releaseTo(nullptr);
    m_oldValues.reset();
}

void Transaction::abandon() noexcept {
    const bool takesBack = m_journal.m_newest != m_mark;
    m_journal.undoTo(m_mark);
    if (takesBack && m_model)
        ++m_model->m_proxyEpoch;
    close();
    m_journal.releaseTo(m_mark);
    m_oldValues.reset();
}

void Transaction::close() noexcept {
    m_open = false;
    m_journal.m_innermost = m_outer;
}

void Transaction::keepOldValue(const ModelElement::Impl& element, std::size_t index) {
    if (!m_oldValues)
        return;
    OldValues::Entry& entry = m_oldValues->entries[&element];
    if (!entry.storage)
        entry = {element.This(), element.createStorage()};
    entry.storage->keep(element, index);
}

const ModelElement::Impl::Storage* Transaction::getOldValues(const ModelElement& element) {
    if (!m_oldValues)
        return nullptr;
    const auto found = m_oldValues->entries.find(element.get());
    if (found == m_oldValues->entries.end() || !found->second.storage)
        return nullptr;
    found->second.storage->revertUnchanged(element.get());
    return found->second.storage.get();
}

} // namespace rz::zero
