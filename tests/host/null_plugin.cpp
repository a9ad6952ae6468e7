// A game library whose GetPlugin makes no game, as one whose allocation
// failed or that has nothing to offer would.
class IGame;

extern "C" __attribute__((visibility("default"))) IGame* GetPlugin() {
    return nullptr;
}
