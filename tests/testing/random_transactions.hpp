#pragma once

#include <qvkx_host/model/model.hpp>
#include <qvkx_host/model/transaction.hpp>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace qvkx::test {

/// A node by its number, and the proxy for it by the complement of that.
using Id = int;
constexpr Id nobody = 1 << 30;

/// Runs random steps, most of them in nested transactions of which some are abandoned, and compares the model
/// after each step with plain copies of its elements. Abandoning puts the copies back as they were.
template <class Plain>
class RandomTransactions : public testing::TestWithParam<unsigned> {
protected:
    void run() {
        for (int round = 0; round < 120 && !HasFailure(); ++round)
            below(4) == 0 ? step() : runTransaction(0);
    }

    /// One change, and the comparison.
    virtual void step() = 0;
    virtual void compare() const = 0;

    /// Checks that the elements made since there were as many copies are gone, and lets go of them.
    virtual void dropUndone() = 0;

    std::size_t below(std::size_t limit) { return m_random() % limit; }
    std::u16string someText() { return std::u16string(1, u'a' + below(3)); }
    Id liveFrom(Id id) const { return m_plain[id].alive ? id : liveFrom((id + 1) % m_plain.size()); }

    Id pick() {
        for (;;)
            if (const Id id = below(m_plain.size()); m_plain[id].alive)
                return id;
    }

    bool isWithin(Id id, Id ancestor) const {
        return id != nobody && (id == ancestor || isWithin(m_plain[id].container, ancestor));
    }

    rz::zero::Model m_model = rz::zero::Model::create();
    std::vector<Plain> m_plain;
    std::map<const rz::zero::ElementImpl*, Id> m_ids;

private:
    void runTransaction(int depth) {
        const std::vector<Plain> before = m_plain;
        {
            rz::zero::Transaction transaction = m_model->beginTransaction(below(4) == 0);
            for (int steps = below(14); steps > 0 && !HasFailure(); --steps)
                depth < 3 && below(10) == 0 ? runTransaction(depth + 1) : step();
            if (below(3) != 0)
                transaction.commit();
            else
                m_plain = before;
        }
        dropUndone();
        compare();
    }

    std::mt19937 m_random{GetParam()};
};

} // namespace qvkx::test
