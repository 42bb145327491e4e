/*
 * Declares three model classes through the property macros and a gtest fixture that weaves them
 * into one package. A properties struct lists what a class has, the handle class ties that list to
 * itself and to a superclass if it has one, and the nested Impl supplies the description. Fixture
 * weaves before the first test of a suite runs, then gives each test a new model with one shelf in
 * it.
 */
#pragma once

#include <qvkx/metamodel/weaving/class_record.hpp>
#include <qvkx/metamodel/weaving/weaver.hpp>
#include <qvkx/model/pattern/kinds/collection_kinds.hpp>

#include <testing/sample_metamodel.hpp>

#include <gtest/gtest.h>

#include <functional>

/// Three classes that between them have a property of every kind, and a superclass.
namespace sample {

struct ItemProperties : qvkx::Properties {
    QVKX_PROPERTY(Label, label, MapKey);
    QVKX_PROPERTY(Link, link, Reference<rz::zero::ModelElement>);
    QVKX_PROPERTY(Note, note, Attribute<boost::optional<std::string>>);
    QVKX_PROPERTY(Secret, secret, Attribute<bool>, NonPublic);
};

class Item : public qvkx::Element<Item, ItemProperties> {
public:
    class Impl;
};

class Item::Impl : public qvkx::ElementBody<Item> {
public:
    std::function<void()> onDestroy;

    static constexpr auto description() {
        return qvkx::describe<Item>("00000000-0000-3000-8000-000000000011");
    }

private:
    void aboutToDestroy() override {
        // The hook is optional, and calling an empty std::function would throw
        // std::bad_function_call.
        if (onDestroy)
            onDestroy();
    }
};

struct ParcelProperties : qvkx::Properties {
    QVKX_PROPERTY(Content, content, HostArray);
    QVKX_PROPERTY(Twin, twin, Reference<Item>);
    QVKX_PROPERTY(IsLabelled, isLabelled, Derived<bool>);
};

class Parcel : public qvkx::Element<Parcel, ParcelProperties, Item> {
public:
    class Impl;
};

class Parcel::Impl : public qvkx::ElementBody<Parcel> {
public:
    // Worked out from the inherited label at each call, so nothing is stored: an empty label gives
    // false, u"x" gives true.
    bool getIsLabelled() const { return !getLabel().empty(); }

    static constexpr auto description() {
        return qvkx::describe<Parcel>("00000000-0000-3000-8000-000000000012");
    }
};

struct ShelfProperties : qvkx::Properties {
    QVKX_PROPERTY(Index, index, ChildMap<Item>);
    QVKX_PROPERTY(Row, row, ChildSequence<Item>);
    QVKX_PROPERTY(Top, top, Child<rz::zero::ModelElement>);
    QVKX_PROPERTY(Tags, tags, TextSet);
    QVKX_PROPERTY(Code, code, Attribute<std::u16string>, ReadOnly);
    QVKX_PROPERTY(Words, words, TextSequence);
};

class Shelf : public qvkx::Element<Shelf, ShelfProperties> {
public:
    class Impl;
};

class Shelf::Impl : public qvkx::ElementBody<Shelf> {
public:
    static constexpr auto description() {
        return qvkx::describe<Shelf>("00000000-0000-3000-8000-000000000013");
    }
};

struct Fixture : testing::Test {
    static void SetUpTestSuite() {
        using namespace qvkx::weaving;
        // Static, so that weaving happens once per process even if several suites call this.
        static const PackageRecord packages[] = {
            {"sample", classRecords(qvkx::TypeList<Item, Parcel, Shelf>())}};
        static const auto handles = weave({"00000000-0000-3000-8000-000000000010", "test:sample", packages});
    }

    Item item(const std::u16string& label) { return Item::Builder(model).setLabel(label).create(); }

    Item proxyFor(const rz::zero::ModelElement& target) {
        // The flag tells whether the target lives in this fixture's own model or in another one.
        return qvkx::test::makeProxy<Item>(model, target->getPersistentProxyId(target->getModel() == model));
    }

    // Must stay above shelf: members are initialised in the order of their declaration, and shelf
    // is created in this model.
    rz::zero::Model model = rz::zero::Model::create();
    Shelf shelf = Shelf::create(model);
};

} // namespace sample
