#pragma once

#include <qvkx_host/model/model_element.hpp>

#include <memory>

namespace rz::zero {

/// A scope of changes to one model. One that ends without `commit` undoes everything since its own start, and
/// the enclosing one goes on. It keeps its model from dying for want of a handle, and belongs to the thread
/// that is using the model.
class [[nodiscard]] Transaction {
public:
    /// Raises "ModelDestroyed" or "ModelFrozen". See `getOldValues` for the flag.
    explicit Transaction(Model::Impl& model, bool keepOldValues = false);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// Hands the changes to the enclosing transaction. The outermost one makes them final, and lets go of all
    /// old values. Raises "TransactionOutOfOrder" unless this is the innermost open transaction.
    void commit();

    /// What the element's changed properties held when this transaction began. Null if the element was not
    /// touched, or the transaction was not begun to keep old values, which costs a copy of each changed
    /// collection. Valid until the transaction ends.
    const ModelElement::Impl::Storage* getOldValues(const ModelElement& element);

private:
    friend class Journal;
    struct OldValues;

    void keepOldValue(const ModelElement::Impl& element, std::size_t index);
    void abandon() noexcept;
    void close() noexcept;

    Model m_model;
    Journal& m_journal;
    Transaction* m_outer;
    Journal::Step* m_mark; ///< the newest step from before this transaction
    std::unique_ptr<OldValues> m_oldValues;
    bool m_open = true;
};

} // namespace rz::zero
