#pragma once

#include <qvkx/model/pattern/body.hpp>

namespace qvkx {

/// Answers everything that the host asks of a builder by going through its pending values. Compiled once.
class ReflectiveBuilder : public ModelElement::Builder {
public:
    static constexpr auto notTaken = static_cast<std::size_t>(-1);

    void setOrAdd(const meta::Property& property, const Value& value) final;
    void setOrAdd(const meta::Property& property, std::unique_ptr<Builder>& child) final;

    /// Both answer the index of the property that took the argument, or `notTaken`. Like every `doSetX` and
    /// `doAddX`, they do not mark the property as given, and one that is not given is left out of the
    /// element.
    std::size_t doSetOrAdd(const meta::Property& property, const Value& value);
    std::size_t doSetOrAdd(const meta::Property& property, std::unique_ptr<Builder>& child);

protected:
    using Builder::Builder;

    /// By position in the meta class's `getAllProperties`.
    virtual Slot::Pending& pendingAt(std::size_t position) = 0;

private:
    template <class X, class P>
    friend class BuilderCell;

    void assignValues(ModelElement::Impl& element) final;
    void cascadeCreation(ModelElement::Impl& element) final;

    template <class Visit>
    void forEachGiven(ModelElement::Impl& element, Visit visit);
};

/// The pending value of property `P` in the builder of class `X`, and what `QVKX_PROPERTY` forwards to.
template <class X, class P>
class BuilderCell {
    using Owner = BuilderOf<X, typename X::AllProperties>;
    static constexpr std::size_t index = X::AllProperties::template positionOf<P>() + 1;

protected:
    auto get() const { return m_pending.get(owner(), owner().isGiven(index)); }
    void set(auto value) { m_pending.set(std::move(value)); }
    void add(auto entry) { m_pending.add(std::move(entry)); }
    void clear() { m_pending.clear(); }

    Owner& give(auto value) {
        if constexpr (IsMany<P>)
            add(std::move(value));
        else
            set(std::move(value));
        owner().markGiven(index);
        return owner();
    }

private:
    friend Owner;

    Owner& owner() const { return static_cast<Owner&>(const_cast<BuilderCell&>(*this)); }

    typename P::Kind::Pending m_pending;
};

/// `X::Builder`. Beside the reflective `setOrAdd` it has a typed `setX` or `addX` for each property, and
/// these chain: `report->createIntoChanges(ChangeTuple::Builder().setX(ChangeType::Modify).setId(u"gain"))`.
/// It owns what it is given, and can build again. A build that fails leaves no element behind.
template <class X, class... P>
class BuilderOf<X, TypeList<P...>> final : public ReflectiveBuilder, public P::template OnBuilder<X>... {
    static_assert(!X::isAbstract, "an abstract class has no builder; use that of a subclass");

public:
    explicit BuilderOf(rz::zero::Model model = {})
        : ReflectiveBuilder(std::move(model), (IsStored<P> + ... + 0)) {}

    const meta::Class& getMetaClass() const override { return X::metaClass(); }

    X create(const boost::uuids::uuid& uuid = {}) { return X::uncheckedCast(Builder::create(uuid).get()); }

private:
    ModelElement allocate() const override { return X::of(new typename X::Impl); }

    Slot::Pending& pendingAt(std::size_t position) override {
        return *std::array<Slot::Pending*, sizeof...(P)>{&this->BuilderCell<X, P>::m_pending...}.at(position);
    }
};

} // namespace qvkx
