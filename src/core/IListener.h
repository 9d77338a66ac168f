#pragma once
// The lifecycle phase interfaces. A listener implements one small interface per phase it cares about;
// the dispatcher asks each listed object at run time which of them it implements.

namespace engine {
class Sprite;
}

namespace EventosIListener {

// Root of every listener; the listener lists admit only objects derived from it.
class IListener {
  public:
    virtual ~IListener() = default;
};

class IListenerAwake : public virtual IListener {
  public:
    virtual void IAwake() = 0;
};
class IListenerStart : public virtual IListener {
  public:
    virtual void IStart() = 0;
};
class IListenerExecute : public virtual IListener {
  public:
    virtual void Execute() = 0;
};
class IListenerNext : public virtual IListener {
  public:
    virtual void Next() = 0;
};
class IListenerReset : public virtual IListener {
  public:
    virtual void IReset() = 0;
};
class IListenerStopAnimate : public virtual IListener {
  public:
    virtual void StopAnimate() = 0;
};
class IListenerClear : public virtual IListener {
  public:
    virtual void Clear() = 0;
};
class IListenerDisableObjects : public virtual IListener {
  public:
    virtual void DisableObjects() = 0;
};
// The level has just been won: its result is settled in the records (inside the level flow's save
// transaction). What the player sees of it waits for ButtonNext.
class IListenerVictoria : public virtual IListener {
  public:
    virtual void Victoria() = 0;
};
class IListenerButtonNext : public virtual IListener {
  public:
    virtual void ButtonNext() = 0;
};
class IListenerAnimate : public virtual IListener {
  public:
    virtual void Animate() = 0;
};
class IlistenerBack : public virtual IListener {
  public:
    virtual void Back() = 0;
};

// Not a phase: marks what the missions count (block types, balloon types, tanks). Index is the mission
// requirement slot the object counts for, ID the id that requirement must carry.
class IListenerMisionesSo : public virtual IListener {
  public:
    virtual void Misiones() = 0;
    // The picture shown for the requirement; owned by the sprite cache.
    virtual const engine::Sprite* TipoDeSprite() const = 0;
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
    virtual int ID() const = 0;
    virtual void SetID(int id) = 0;
};

}  // namespace EventosIListener
