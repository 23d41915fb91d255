// SPDX-License-Identifier: GPL-3.0-or-later
// One layer's sweep of the minimum search (KavirelNejmene.h), on one
// thread or two. The sweep takes the layer's slots in runs; the children
// of a run's positions go into the next layer. With two threads both
// generate children, a run at a time, and the calling thread alone
// inserts them, run after run in the order of the slots: the layers come
// out exactly as from one thread, and the table needs no locks. The
// inserts (cache misses, and the kernel zeroing the pages of a growing
// table) take about as long as generating the children, so the calling
// thread inserts while the other generates, and generates itself whenever
// the next run is not ready yet.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

namespace KavirelHledani {

template <class K>
class TRozvojVrstvy {
public:
    // `generuj(od, po, vloz, pozic)` passes the children of the positions
    // in slots [od, po) to `vloz(kanon, pole)`, which says false to end
    // the sweep, and adds the positions it took to `pozic`; on two threads
    // it must only read what the sweep shares. `vloz` inserts a child, on
    // the calling thread. `zapocitej(pozic)` counts a run's positions
    // after its children are in; false ends the sweep. False when
    // `vloz` or `zapocitej` ended the sweep.
    template <class FGeneruj, class FVloz, class FZapocitej>
    static bool Proved(std::size_t mist, std::size_t usek, bool dveVlakna, FGeneruj&& generuj, FVloz&& vloz,
                       FZapocitej&& zapocitej)
    {
        usek = std::max<std::size_t>(usek, 1);
        const std::size_t useku = (mist + usek - 1) / usek;
        if (!dveVlakna || useku < 2) {
            for (std::size_t j = 0; j < useku; ++j) {
                std::uint64_t pozic = 0;
                if (!generuj(j * usek, std::min(mist, (j + 1) * usek), vloz, pozic) || !zapocitej(pozic))
                    return false;
            }
            return true;
        }
        TDvaRozvoje d(mist, usek, useku);
        return d.Proved(generuj, vloz, zapocitej);
    }

private:
    // Runs generated ahead wait in a ring of this many stores: a few, so
    // that a run's children are still in the cache when they are inserted.
    static constexpr std::size_t Zasobniku = 4;
    static constexpr std::size_t Nic = SIZE_MAX;

    struct TZasobnik {
        std::vector<std::pair<K, K>> Deti;
        std::uint64_t Pozic = 0;
        std::atomic<std::size_t> Usek{Nic};  // the run whose children are in, released once they are
    };

    class TDvaRozvoje {
    public:
        TDvaRozvoje(std::size_t mist, std::size_t usek, std::size_t useku) : Mist(mist), Usek(usek), Useku(useku) {}

        template <class FGeneruj, class FVloz, class FZapocitej>
        bool Proved(FGeneruj& generuj, FVloz& vloz, FZapocitej& zapocitej)
        {
            std::thread pomocnik([&] {
                try {
                    for (int cekani = 0; !Konec.load(std::memory_order_acquire);) {
                        const std::size_t j = Zaber();
                        if (j == Nic)
                            Pockej(cekani);
                        else if (j >= Useku)
                            break;
                        else
                            Napln(j, generuj), cekani = 0;
                    }
                } catch (...) {
                    Chyba = std::current_exception();
                    Selhal.store(true, std::memory_order_release);
                }
            });
            bool ok = true;
            try {
                ok = Vkladej(generuj, vloz, zapocitej);
            } catch (...) {
                Konec.store(true, std::memory_order_release);
                pomocnik.join();
                throw;
            }
            Konec.store(true, std::memory_order_release);
            pomocnik.join();
            if (Chyba)
                std::rethrow_exception(Chyba);
            return ok;
        }

    private:
        const std::size_t Mist;
        const std::size_t Usek;
        const std::size_t Useku;
        TZasobnik Zasobniky[Zasobniku];
        std::atomic<std::size_t> Dalsi{0};    // the first run nobody has taken
        std::atomic<std::size_t> Vlozeno{0};  // the runs inserted, released after their store is read
        std::atomic<bool> Konec{false};
        std::atomic<bool> Selhal{false};
        std::exception_ptr Chyba;  // written by the other thread, read after joining it

        // The next run to generate; Nic while its store still holds a run
        // not inserted, Useku or more when all are taken.
        std::size_t Zaber()
        {
            std::size_t j = Dalsi.load(std::memory_order_relaxed);
            for (;;) {
                if (j >= Useku)
                    return j;
                if (j >= Vlozeno.load(std::memory_order_acquire) + Zasobniku)
                    return Nic;
                if (Dalsi.compare_exchange_weak(j, j + 1, std::memory_order_relaxed))
                    return j;
            }
        }

        template <class FGeneruj>
        void Napln(std::size_t j, FGeneruj& generuj)
        {
            TZasobnik& z = Zasobniky[j % Zasobniku];
            z.Deti.clear();
            z.Pozic = 0;
            auto uloz = [&z](K kanon, K pole) {
                z.Deti.emplace_back(kanon, pole);
                return true;
            };
            generuj(j * Usek, std::min(Mist, (j + 1) * Usek), uloz, z.Pozic);
            z.Usek.store(j, std::memory_order_release);
        }

        // The calling thread: the runs in order, each inserted from its
        // store or, when nobody has taken it yet, as it is generated.
        template <class FGeneruj, class FVloz, class FZapocitej>
        bool Vkladej(FGeneruj& generuj, FVloz& vloz, FZapocitej& zapocitej)
        {
            int cekani = 0;
            for (std::size_t i = 0; i < Useku;) {
                TZasobnik& z = Zasobniky[i % Zasobniku];
                if (z.Usek.load(std::memory_order_acquire) == i) {
                    for (const auto& d : z.Deti)
                        if (!vloz(d.first, d.second))
                            return false;
                    if (!zapocitej(z.Pozic))
                        return false;
                    Vlozeno.store(++i, std::memory_order_release);
                    cekani = 0;
                    continue;
                }
                const std::size_t j = Zaber();
                if (j == i) {
                    std::uint64_t pozic = 0;
                    if (!generuj(i * Usek, std::min(Mist, (i + 1) * Usek), vloz, pozic) || !zapocitej(pozic))
                        return false;
                    Vlozeno.store(++i, std::memory_order_release);
                    cekani = 0;
                } else if (j < Useku) {
                    Napln(j, generuj);
                    cekani = 0;
                } else if (Selhal.load(std::memory_order_acquire)) {
                    return false;
                } else {
                    Pockej(cekani);
                }
            }
            return true;
        }

        // The other thread has the run asked for: a few pauses, then the
        // core goes to whatever else the machine runs.
        static void Pockej(int& cekani)
        {
            if (++cekani < 64) {
#if defined(__x86_64__) || defined(__i386__)
                __builtin_ia32_pause();
#endif
            } else {
                std::this_thread::yield();
            }
        }
    };
};

}  // namespace KavirelHledani
