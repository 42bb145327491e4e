/*
 * Provides the element class that the model tests work on, and a fixture with one model and three
 * cells in it. The class is registered on the first call of CellProperties::get(), which the
 * constructor of a Cell::Impl makes, so a test needs no set-up call. Each setter opens a change,
 * writes through store and commits; if it throws before the commit, the change is abandoned and
 * undone.
 */
#pragma once

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/model.hpp>
#include <qvkx_host/model/typed_value.hpp>

#include <testing/errors.hpp>
#include <testing/sample_metamodel.hpp>

#include <gmock/gmock.h>

namespace qvkx::test::models {

using namespace rz::zero;
using namespace rz0::messages;

enum class Sign : std::int32_t { Minus = -1, Plus = 1 };

/// An element with a value, a child and a plain reference.
class Cell : public Handle<Cell, ModelElement> {
public:
    class Impl;
    static Cell create(const Model& model, const boost::uuids::uuid& uuid = {});
};

struct CellProperties {
    static const CellProperties& get() {
        // A function-local static is initialised once, and threads that arrive meanwhile wait for
        // it.
        static const CellProperties properties = build();
        return properties;
    }

    static CellProperties build() {
        CellProperties properties;
        SampleMetamodel sample;
        sample.build("cells", [&] {
            const meta::Class cell = sample.addClass<Cell>(u"Cell");
            properties = {sample.addProperty(cell, u"child", cell, ValueFlags::Optional, true),
                          sample.addProperty(cell, u"link", cell, ValueFlags::Optional)};
            sample.add<Sign>(sample.createEnum(u"Sign", {}));
        });
        return properties;
    }

    meta::Property child, link;
};

class Cell::Impl final : public ModelElement::Impl {
public:
    const meta::Class& getMetaClass() const override { return Cell::metaClass(); }

    void setValue(std::shared_ptr<int> newValue) {
        Transaction transaction = beginChange();
        store(value, std::move(newValue));
        transaction.commit();
    }

    void setLink(const Cell& other) {
        Transaction transaction = beginChange();
        checkCompatibleModel(other, m_properties.link);
        store(link, other);
        transaction.commit();
    }

    void setChild(const Cell& other) {
        Transaction transaction = beginChange();
        checkCompatibleModel(other, m_properties.child);
        // The old child is released while the field still leads to it; after store the field holds
        // the new one.
        if (child)
            child->_basicSetUncontained();
        store(child, other);
        _setContainedByThis(*other, m_properties.child);
        transaction.commit();
    }

    std::shared_ptr<int> value;
    Cell child, link;
    std::function<void()> beforeDestruction;

private:
    // Lets a cell forget a child that dies or moves to another container. The arguments can be
    // ignored because child is the one containing property, and store keeps the removal undoable.
    void inverseRemove(const ModelElement&, const meta::Property&) override { store(child, {}); }
    // Dropping both handles lets cells that hold each other be freed. The plain assignment goes
    // past store, so it records no undo.
    void basicDisassociateAll() override { child = link = {}; }

    void aboutToDestroy() override {
        if (beforeDestruction)
            beforeDestruction();
    }

    void doDestroy() override {
        // Destruction runs down the chain: if a contains b and b contains c, destroying a takes
        // both along. The target of link is left alone.
        if (child)
            child->destroy();
    }

    const CellProperties& m_properties = CellProperties::get();
};

inline Cell Cell::create(const Model& model, const boost::uuids::uuid& uuid) {
    return Impl::instantiate<Cell>(model, uuid);
}

class CellTest : public testing::Test {
protected:
    /// Gives the cell a value of its own, and answers a watch on it.
    static std::weak_ptr<int> fill(const Cell& cell, int number = 0) {
        // After this call the cell holds the one strong pointer, so the watch expires once the
        // cell and any undo record let go.
        cell->setValue(std::make_shared<int>(number));
        return cell->value;
    }

    Model model = Model::create();
    Cell a = Cell::create(model), b = Cell::create(model), c = Cell::create(model);
};

} // namespace qvkx::test::models
