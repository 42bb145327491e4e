#include <qvkx_host/model/journal.hpp>

#include <qvkx_host/model/transaction.hpp>

namespace rz::zero {

void Journal::offerOldValue(const ModelElement::Impl& element, std::size_t index) {
    for (Transaction* transaction = m_innermost; transaction; transaction = transaction->m_outer)
        transaction->keepOldValue(element, index);
}

void Journal::forget(const void* part) noexcept {
    for (Step* step = m_newest; step; step = step->older)
        if (step->part == part)
            step->armed = false;
}

void Journal::close() noexcept {
    for (; m_innermost; m_innermost = m_innermost->m_outer)
        m_innermost->m_open = false;
    releaseTo(nullptr);
}

void Journal::undoTo(Step* mark) noexcept {
    m_undoing = true;
    for (Step* step = m_newest; step != mark; step = step->older)
        if (step->armed)
            step->undo();
    m_undoing = false;
}

// Releasing an old value can run an adapter's destructor, which may use the model again: the steps leave the
// journal before the first one goes.
void Journal::releaseTo(Step* mark) noexcept {
    for (Step* step = std::exchange(m_newest, mark); step != mark;)
        delete std::exchange(step, step->older);
}

} // namespace rz::zero
