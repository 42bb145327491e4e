// Random changes in nested transactions to elements whose properties are the slots of the element pattern,
// checked against the same changes to plain standard containers.

#include "sample_classes.hpp"

#include <testing/errors.hpp>
#include <testing/random_transactions.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace sample {
namespace {

using namespace rz::zero;
using namespace rz0::messages;
using qvkx::test::Id;
using qvkx::test::nobody;
using qvkx::test::RandomTransactions;
using Text = std::u16string;

// The property of the owning shelf that holds an element; None goes together with a container of
// nobody.
enum class Place { Index, Row, Top, None };

// The expected state of one element, whether item or shelf. The fields of the other kind keep
// their defaults, so the defaulted comparison can cover everything.
struct PlainElement {
    bool operator==(const PlainElement&) const = default;

    bool alive = true;
    bool isShelf = false;
    Id container = nobody;
    Place place = Place::None;

    // An item's
    Text label{};
    Id link = nobody;
    boost::optional<std::string> note{};
    bool secret = false;

    // A shelf's
    std::map<Text, Id> index{};
    std::vector<Id> row{};
    Id top = nobody;
    std::vector<Text> words{};
};

// Applies each random change to a real element and to its plain record, then compares the two. An
// Id is the position in both m_elements and m_plain, so the two must grow together. Only
// m_elements needs dropUndone() to follow a rollback.
class PatternRollback : public RandomTransactions<PlainElement> {
protected:
    static void SetUpTestSuite() { sample::Fixture::SetUpTestSuite(); }

    void step() override {
        using Change = void (PatternRollback::*)(Id, Id, Id);
        // createInto and relabel are listed twice and so take two of the eleven places each.
        static constexpr Change changes[] = {
            &PatternRollback::createInto,  &PatternRollback::createInto,    &PatternRollback::relabel,
            &PatternRollback::relabel,     &PatternRollback::setValues,     &PatternRollback::setLink,
            &PatternRollback::setTop,      &PatternRollback::insertInIndex, &PatternRollback::changeRow,
            &PatternRollback::changeWords, &PatternRollback::wreck};
        // Tops up what wreck() has destroyed. Without a shelf and an item alive, the picks below
        // might never find one.
        while (count(true) < 3)
            create(Shelf::create(m_model), {.isShelf = true});
        while (count(false) < 6) {
            // Drawn once and used for both sides, since a second draw could give another text.
            const Text label = someText();
            create(Item::Builder(m_model).setLabel(label).create(), {.label = label});
        }
        const Change change = changes[below(std::size(changes))];
        const Id owner = pick(true), id = pick(false);
        (this->*change)(owner, id, pick());
        compare();
    }

    // After a rollback the plain records are already fewer. The surplus elements were created in
    // what was undone, so they must be dead.
    void dropUndone() override {
        for (; m_elements.size() > m_plain.size(); m_elements.pop_back())
            EXPECT_FALSE(m_elements.back());
    }

private:
    std::ptrdiff_t count(bool shelves) const {
        return std::ranges::count_if(
            m_plain, [&](const auto& plain) { return plain.alive && plain.isShelf == shelves; });
    }

    // Draws again until the kind fits, and so needs at least one element of that kind to choose
    // from.
    Id pick(bool shelf) {
        for (;;)
            if (const Id id = pick(); m_plain[id].isShelf == shelf)
                return id;
    }
    using RandomTransactions::pick;

    Shelf shelf(Id id) const { return Shelf::cast(m_elements[id]); }
    Item item(Id id) const { return Item::cast(m_elements[id]); }
    ModelElement elementOr(Id id) const { return id == nobody ? ModelElement() : m_elements[id]; }

    Id create(const ModelElement& element, PlainElement plain) {
        // Assignment rather than insertion, so that an element created at the address of a dropped
        // one takes over its entry.
        m_ids[element.get()] = m_elements.size();
        m_elements.push_back(element);
        m_plain.push_back(std::move(plain));
        return m_elements.size() - 1;
    }

    // What containment means for the plain elements

    void orphan(Id id) {
        PlainElement& child = m_plain[id];
        const Id container = std::exchange(child.container, nobody);
        const Place place = std::exchange(child.place, Place::None);
        if (container == nobody)
            return;
        PlainElement& owner = m_plain[container];
        if (place == Place::Index)
            owner.index.erase(child.label);
        else if (place == Place::Row)
            std::erase(owner.row, id);
        else
            owner.top = nobody;
    }

    // Records the new container in the child only. The caller adds the child to the owner's index,
    // row or top afterwards, once orphan() has removed it from wherever it was.
    void adopt(Id owner, Id child, Place place) {
        orphan(child);
        m_plain[child].container = owner;
        m_plain[child].place = place;
    }

    // Children die with their container, and theirs with them. The victim's own record is reset
    // last, because each child's orphan() still looks into it.
    void kill(Id victim) {
        orphan(victim);
        for (Id id = 0; id < std::ssize(m_plain); ++id)
            if (m_plain[id].container == victim)
                kill(id);
        m_plain[victim] = {.alive = false, .isShelf = m_plain[victim].isShelf};
    }

    /// A reference to a dead element reads as empty once that death is final, so both sides count it as none.
    Id living(Id id) const { return id != nobody && m_plain[id].alive ? id : nobody; }

    // The changes

    void createInto(Id owner, Id, Id) {
        const Text label = someText();
        if (below(2) == 0) {
            const Id id = create(shelf(owner)->createIntoRow(Item::Builder().setLabel(label)),
                                 {.container = owner, .place = Place::Row, .label = label});
            // The owner's record is looked up again after create(), whose push_back may have moved
            // all the records.
            m_plain[owner].row.push_back(id);
        } else if (m_plain[owner].index.contains(label)) {
            EXPECT_RAISES(shelf(owner)->createIntoIndex(Item::Builder().setLabel(label)),
                          UniquenessConstraint);
        } else {
            const Id id = create(shelf(owner)->createIntoIndex(Item::Builder().setLabel(label)),
                                 {.container = owner, .place = Place::Index, .label = label});
            m_plain[owner].index[label] = id;
        }
    }

    void relabel(Id, Id id, Id) {
        const Text label = someText();
        PlainElement& plain = m_plain[id];
        // Uses the typed setter or reflection by chance; both must obey the same rules.
        const auto request = [&] {
            if (below(2) == 0)
                return item(id)->setLabel(label);
            item(id)->setPropertyValue(Item::metaClass()->findProperty(u"Label"), Value::of(label));
        };
        // Outside an index the label is no key, so any text is accepted, duplicates included.
        if (plain.place != Place::Index) {
            request();
            plain.label = label;
            return;
        }
        std::map<Text, Id>& index = m_plain[plain.container].index;
        // A clash needs another item under that label. Setting the label it already has is
        // allowed, and the erase and insert below then end where they began.
        if (label != plain.label && index.contains(label)) {
            EXPECT_RAISES(request(), UniquenessConstraint);
            return;
        }
        request();
        // The old label is needed to find the entry, so it is overwritten only at the end.
        index.erase(plain.label);
        index[label] = id;
        plain.label = label;
    }

    void setValues(Id, Id id, Id) {
        PlainElement& plain = m_plain[id];
        switch (below(3)) {
        case 0: item(id)->setNote(plain.note = boost::none); return;
        // Gives the one-letter note x or y.
        case 1: item(id)->setNote(plain.note = std::string(1, 'x' + below(2))); return;
        }
        item(id)->setSecret(plain.secret = !plain.secret);
    }

    void setLink(Id, Id id, Id target) {
        // One time in four the link is cleared; otherwise it may point at any picked element, even
        // the item itself.
        m_plain[id].link = below(4) == 0 ? nobody : target;
        item(id)->setLink(elementOr(m_plain[id].link));
    }

    void setTop(Id owner, Id, Id other) {
        const Id child = below(4) == 0 ? nobody : other;
        // A shelf cannot take itself or one of its own containers as its top.
        if (child != nobody && isWithin(owner, child)) {
            EXPECT_RAISES(shelf(owner)->setTop(m_elements[child]), ContainmentCycle);
            return;
        }
        shelf(owner)->setTop(elementOr(child));
        // Setting the same top again changes nothing. Otherwise the former one is released first,
        // and the new one is written last, because orphan() empties the owner's top.
        if (const Id former = m_plain[owner].top; former != child) {
            if (former != nobody)
                orphan(former);
            if (child != nobody)
                adopt(owner, child, Place::Top);
            m_plain[owner].top = child;
        }
    }

    void insertInIndex(Id owner, Id id, Id) {
        std::map<Text, Id>& index = m_plain[owner].index;
        const auto holder = index.find(m_plain[id].label);
        // Three outcomes: another item holds the label and the insertion is refused; the item
        // itself holds it and nothing changes; or the label is free and the item moves in.
        if (holder != index.end() && holder->second != id) {
            EXPECT_RAISES(shelf(owner)->getIndexMutable().insert(item(id)), UniquenessConstraint);
            return;
        }
        shelf(owner)->getIndexMutable().insert(item(id));
        if (holder == index.end()) {
            // The item cannot come from this same index, since it would have been found there
            // under its label.
            adopt(owner, id, Place::Index);
            index[m_plain[id].label] = id;
        }
    }

    void changeRow(Id owner, Id id, Id) {
        auto& real = shelf(owner)->getRowMutable();
        std::vector<Id>& row = m_plain[owner].row;
        const std::size_t first = below(row.size() + 1);
        if (below(2) == 0) {
            if (std::ranges::count(row, id) != 0) // so that each stands in the plain row once
                return;
            real.insertAt(real.begin() + first, item(id));
            // The item is known not to be in this row, so removing it from its old place cannot
            // shift the position first.
            adopt(owner, id, Place::Row);
            row.insert(row.begin() + first, id);
            return;
        }
        // Gives a range from empty up to the end of the row. With 3 entries and first at 1,
        // below(3) adds 0 to 2, so last is 1 to 3.
        const std::size_t last = first + below(row.size() - first + 1);
        real.erase(real.begin() + first, real.begin() + last);
        // Goes through a copy, because orphan() erases from the row itself.
        for (const Id gone : std::vector(row.begin() + first, row.begin() + last))
            orphan(gone);
    }

    void changeWords(Id owner, Id, Id) {
        auto& real = shelf(owner)->getWordsMutable();
        std::vector<Text>& words = m_plain[owner].words;
        const std::size_t at = below(words.size() + 1);
        // At the end position there is no word to replace or erase, so only clearing and inserting
        // are drawn there.
        switch (below(at < words.size() ? 4 : 2)) {
        case 0: real.clear(); return words.clear();
        case 1: real.insert(real.begin() + at, *words.insert(words.begin() + at, someText())); return;
        case 2: real.getGenericInterface()->genericReplace(Value::of(words[at] = someText()), at); return;
        }
        real.erase(real.begin() + at);
        words.erase(words.begin() + at);
    }

    void wreck(Id, Id, Id victim) {
        m_elements[victim]->destroy();
        kill(victim);
    }

    // The comparison

    Id idOf(const ElementImpl* element) const { return element ? m_ids.at(element) : nobody; }

    static Place placeOf(const meta::Property& feature) {
        using Of = sample::ShelfProperties;
        if (feature == qvkx::metaProperty<Shelf, Of::Index>())
            return Place::Index;
        if (feature == qvkx::metaProperty<Shelf, Of::Row>())
            return Place::Row;
        return feature == qvkx::metaProperty<Shelf, Of::Top>() ? Place::Top : Place::None;
    }

    PlainElement read(Id id) const {
        const ModelElement& element = m_elements[id];
        // The kind is taken from the plain record. For a dead element nothing more is read, which
        // matches what kill() leaves in its record.
        PlainElement plain{.alive = element->isAlive(), .isShelf = m_plain[id].isShelf};
        if (!plain.alive)
            return plain;
        plain.container = idOf(element->basicContainer());
        plain.place = placeOf(element->containmentFeature());
        if (plain.isShelf) {
            const Shelf real = shelf(id);
            // The keys are read along with the children, so an entry filed under an outdated label
            // shows up as a difference.
            for (auto entry = real->getIndex().begin(); entry != real->getIndex().end(); ++entry)
                plain.index.emplace(entry->first, idOf(entry->second.get()));
            for (const Item& child : real->getRow())
                plain.row.push_back(idOf(child.get()));
            plain.top = idOf(real->getTop().get());
            plain.words.assign(real->getWords().begin(), real->getWords().end());
        } else {
            const Item real = item(id);
            plain.label = real->getLabel();
            plain.link = living(idOf(real->getLink().get()));
            plain.note = real->getNote();
            plain.secret = real->getSecret();
        }
        return plain;
    }

    void compare() const override {
        for (Id id = 0; id < std::ssize(m_plain); ++id) {
            PlainElement expected = m_plain[id];
            // kill() leaves links to the victim in the plain records, so they are filtered here as
            // in read().
            expected.link = living(expected.link);
            ASSERT_TRUE(read(id) == expected) << "element " << id;
        }
        // Catches living elements that the plain side does not know of, which the loop over the
        // records would miss.
        EXPECT_EQ(m_model->size(), std::size_t(count(true) + count(false)));
    }

    std::vector<ModelElement> m_elements;
};

// Range leaves out its end, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, PatternRollback, testing::Range(1u, 7u));

TEST_P(PatternRollback, AgreesWithStandardContainers) {
    run();
}

} // namespace
} // namespace sample
