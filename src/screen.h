// Screen services of the running machine: visible area, flip screen, coin counters, snapshots.
#pragma once

struct Bitmap;
struct FakeFileHandle;

extern int flip_screen_x, flip_screen_y;   // 0, or all bits set when flipped on that axis
extern int coin_counters[4];
extern int coin_counter_last[4];
extern int coin_lockouts[4];
extern int snapshot_counter;

void machine_set_visible_area(int min_x, int max_x, int min_y, int max_y);
void flip_screen_set(int on);
void flip_screen_x_set(int on);
void flip_screen_y_set(int on);

void coin_counter_w(int slot, int value);
void coin_lockout_w(int slot, int value);
void coin_lockout_all_w(int value);

void print_disclaimer();

// Both 0 on success, non-zero when the snapshot file cannot be made or written.
int save_screen_snapshot(Bitmap* bitmap);
int save_screen_snapshot_to_file(FakeFileHandle* file, Bitmap* bitmap);
