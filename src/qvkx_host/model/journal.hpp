#pragma once

#include <qvkx_host/model/fwd.hpp>

#include <cstddef>
#include <new>
#include <utility>

namespace rz::zero {

/// The open transactions of one model, and the steps that would undo them, newest first. Every change to an
/// element leaves its inverse here, so that undo is written once. The model owns its journal; the code of
/// properties reaches it through `ModelElement::Impl::recordUndo`.
class Journal {
public:
    Journal() = default;
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    /// False outside transactions and while an undo runs.
    bool isRecording() const noexcept { return m_innermost && !m_undoing; }

    /// Notes how to take back a change that was just made to `subject`, whose memory the step keeps. `undo`
    /// must not throw. If the step cannot be stored, the change is taken back at once. `part`, which may be
    /// null, names the step for `forget`.
    template <class Undo>
    void record(const ElementImpl& subject, const void* part, Undo undo) {
        Step* step = new (std::nothrow) StepOf<Undo>(std::move(undo));
        if (!step) {
            undo();
            throw std::bad_alloc();
        }
        step->subject = ModelElement::uncheckedCast(&subject);
        step->part = part;
        step->older = std::exchange(m_newest, step);
    }

    /// Disarms the steps that were recorded for this part of a subject, whose memory is about to go.
    void forget(const void* part) noexcept;

    /// Lets each open transaction that keeps old values see a property before it changes.
    void offerOldValue(const ModelElement::Impl& element, std::size_t index);

    /// Forgets all steps without undoing them, and ends the open transactions.
    void close() noexcept;

private:
    friend class Transaction;

    struct Step {
        virtual ~Step() = default;
        virtual void undo() noexcept = 0;

        Step* older = nullptr;
        ModelElement subject;
        const void* part = nullptr;
        bool armed = true;
    };

    template <class Undo>
    struct StepOf final : Step {
        explicit StepOf(Undo&& action) : action(std::move(action)) {}
        void undo() noexcept override { action(); }

        Undo action;
    };

    void undoTo(Step* mark) noexcept;
    void releaseTo(Step* mark) noexcept;

    Step* m_newest = nullptr;
    Transaction* m_innermost = nullptr;
    bool m_undoing = false;
};

} // namespace rz::zero
