| Main-CPU side of the ovik self-test: checks its ROM and work RAM, asks the sound CPU for its
| status and pings it once a frame through the sound latches, counts frames from the level 2
| frame interrupt and keeps a text screen of the results in work RAM for the board's display.
| Only the plainest instructions are used, so the program runs on an early core.

    .equ ROM_SIZE,       0x8000
    .equ STACK_TOP,      0x1000000

| Results block at the start of work RAM; the host-side driver reads the same offsets.
    .equ RESULTS,        0xff0000
    .equ RES_MAGIC,      0            | word 'ST' once the program has started
    .equ RES_STATUS,     2            | word of ST_* bits
    .equ RES_FRAMES,     4            | long: frame interrupts taken
    .equ RES_REPLIES,    8            | long: pings the sound CPU answered
    .equ RES_MISSED,     12           | long: pings not answered or answered wrongly
    .equ RES_Z80STATUS,  16           | word: the sound CPU's status reply
    .equ RES_ROMSUM,     18           | word: sum of all ROM words (0 when intact)
    .equ RES_LASTCMD,    20           | word: last ping sent (0 = none yet)
    .equ RES_FIRSTPING,  24           | long: the frame count when the first ping was sent

    .equ ST_ROM,         0x0001
    .equ ST_RAM,         0x0002
    .equ ST_Z80,         0x0004       | the sound CPU reported RAM, banks and interrupts good
    .equ ST_Z80_PING,    0x0008       | the sound CPU answers pings and none was missed
    .equ ST_ALL,         0x000f
    .equ ST_EXCEPTION,   0x4000       | an unexpected exception stopped the program
    .equ ST_DONE,        0x8000       | the start-up checks have run

    .equ TEXT_SCREEN,    0xff1000     | 48 x 28 words: character | colour << 8
    .equ TEXT_COLUMNS,   48
    .equ RAMTEST_BASE,   0xff4000
    .equ RAMTEST_WORDS,  0x2000

    .equ SOUND_COMMAND,  0x618001     | byte lanes of the board's sound latches
    .equ SOUND_REPLY,    0x618003
    .equ Z80_STATUS_REQUEST, 0x80

    .equ WHITE,          0x0000
    .equ GREEN,          0x0100
    .equ RED,            0x0200
    .equ YELLOW,         0x0300

    .macro CELL row, column
    move.w #(\row * TEXT_COLUMNS + \column), %d0
    .endm

    .text
    .long STACK_TOP
    .long start
    .rept 24                          | vectors 2-25
    .long unexpected
    .endr
    .long frame_interrupt             | 26: level 2 autovector
    .rept 229                         | vectors 27-255
    .long unexpected
    .endr

    .org 0x400
checksum:
    .word 0                           | set by the ROM builder so that all ROM words sum to 0
    .ascii "OVIK SELF TEST"
    .even

start:
    lea RESULTS, %a5
    lea RESULTS, %a0
    move.w #(0x4000 / 4) - 1, %d0     | results and text screen
    moveq #0, %d1
1:  move.l %d1, (%a0)+
    dbra %d0, 1b
    move.w #0x5354, RES_MAGIC(%a5)
    move.w #0x2000, %sr               | frames are counted from here on
    bsr draw_labels
    bsr rom_check
    bsr ram_check
    bsr z80_status
    or.w #ST_DONE, RES_STATUS(%a5)

main_loop:
    move.l RES_FRAMES(%a5), %d0
1:  cmp.l RES_FRAMES(%a5), %d0
    beq.s 1b
    bsr ping_z80
    bsr draw_results
    bra.s main_loop

frame_interrupt:
    addq.l #1, (RESULTS + RES_FRAMES).l
    rte

unexpected:
    or.w #ST_EXCEPTION, (RESULTS + RES_STATUS).l
    bsr draw_results
1:  bra.s 1b

| Sum of every ROM word, the checksum word included; then the checksum word read program-relative
| (through the opcode image) must equal the one read as data.
rom_check:
    lea 0, %a0
    moveq #0, %d0
    move.w #(ROM_SIZE / 2) - 1, %d1
1:  add.w (%a0)+, %d0
    dbra %d1, 1b
    move.w %d0, RES_ROMSUM(%a5)
    tst.w %d0
    bne.s 2f
    move.w checksum(%pc), %d1
    cmp.w (checksum).l, %d1
    bne.s 2f
    or.w #ST_ROM, RES_STATUS(%a5)
2:  rts

| Two word patterns over the test area, then byte and long accesses against word reads
| (which catch swapped byte lanes).
ram_check:
    moveq #0, %d3
    move.w #0x0000, %d2
    bsr.s ram_pass
    move.w #0xffff, %d2
    bsr.s ram_pass
    lea RAMTEST_BASE, %a0
    move.b #0x12, (%a0)
    move.b #0x34, 1(%a0)
    cmp.w #0x1234, (%a0)
    beq.s 1f
    addq.w #1, %d3
1:  move.l #0x89abcdef, 2(%a0)
    cmp.w #0x89ab, 2(%a0)
    beq.s 2f
    addq.w #1, %d3
2:  cmp.b #0xef, 5(%a0)
    beq.s 3f
    addq.w #1, %d3
3:  movem.l %d0-%d3, -(%sp)
    movem.l (%sp)+, %d4-%d7
    cmp.w %d3, %d7
    beq.s 4f
    addq.w #1, %d3
4:  tst.w %d3
    bne.s 5f
    or.w #ST_RAM, RES_STATUS(%a5)
5:  rts

| Fills the test area with a pattern starting at %d2, then counts mismatches into %d3.
ram_pass:
    lea RAMTEST_BASE, %a0
    move.w #RAMTEST_WORDS - 1, %d1
    move.w %d2, %d0
1:  move.w %d0, (%a0)+
    add.w #0x0101, %d0
    dbra %d1, 1b
    lea RAMTEST_BASE, %a0
    move.w #RAMTEST_WORDS - 1, %d1
    move.w %d2, %d0
2:  cmp.w (%a0)+, %d0
    beq.s 3f
    addq.w #1, %d3
3:  add.w #0x0101, %d0
    dbra %d1, 2b
    rts

| Asks the sound CPU for its status; gives it 30 frames to answer.
z80_status:
    move.b #Z80_STATUS_REQUEST, (SOUND_COMMAND).l
    move.w #30 - 1, %d7
1:  move.l RES_FRAMES(%a5), %d0
2:  cmp.l RES_FRAMES(%a5), %d0
    beq.s 2b
    moveq #0, %d0
    move.b (SOUND_REPLY).l, %d0
    move.b %d0, %d1
    and.b #0xc0, %d1
    cmp.b #0x40, %d1                  | a status reply has bit 6 set and bit 7 clear
    beq.s 3f
    dbra %d7, 1b
    rts
3:  move.w %d0, RES_Z80STATUS(%a5)
    and.b #0x07, %d0
    cmp.b #0x07, %d0
    bne.s 4f
    or.w #ST_Z80, RES_STATUS(%a5)
4:  rts

| Checks the answer to the previous ping (the command with bit 7 set) and sends the next one.
ping_z80:
    move.w RES_LASTCMD(%a5), %d1
    bne.s 0f
    move.l RES_FRAMES(%a5), RES_FIRSTPING(%a5)
    bra.s 2f
0:
    move.b (SOUND_REPLY).l, %d0
    or.b #0x80, %d1
    cmp.b %d1, %d0
    bne.s 1f
    addq.l #1, RES_REPLIES(%a5)
    bra.s 2f
1:  addq.l #1, RES_MISSED(%a5)
2:  move.w RES_LASTCMD(%a5), %d1
    addq.w #1, %d1
    and.w #0x7f, %d1
    bne.s 3f
    moveq #1, %d1
3:  move.w %d1, RES_LASTCMD(%a5)
    move.b %d1, (SOUND_COMMAND).l
    tst.l RES_MISSED(%a5)
    bne.s 4f
    tst.l RES_REPLIES(%a5)
    beq.s 4f
    or.w #ST_Z80_PING, RES_STATUS(%a5)
    rts
4:  and.w #~ST_Z80_PING, RES_STATUS(%a5)
    rts

draw_labels:
    lea title, %a0
    CELL 2, 2
    move.w #YELLOW, %d1
    bsr print
    lea labels, %a2
    moveq #5, %d3                     | first label row; labels stand on every other row
1:  move.l (%a2)+, %a0
    move.l %a0, %d0
    tst.l %d0
    beq.s 2f
    move.w %d3, %d0
    bsr row_cell
    addq.w #2, %d0
    move.w #WHITE, %d1
    bsr print
    addq.w #2, %d3
    bra.s 1b
2:  rts

| %d0 = row (0-27) -> %d0 = its first cell.
row_cell:
    move.w %d0, %d4
    moveq #0, %d0
    bra.s 2f
1:  add.w #TEXT_COLUMNS, %d0
2:  dbra %d4, 1b
    rts

draw_results:
    CELL 17, 20                       | first, so the screen drawn at the end of the blank shows this frame
    move.w #WHITE, %d1
    move.l RES_FRAMES(%a5), %d4
    bsr print_number
    CELL 13, 20
    move.w #WHITE, %d1
    move.l RES_REPLIES(%a5), %d4
    bsr print_number
    CELL 15, 20
    move.w #WHITE, %d1
    move.l RES_MISSED(%a5), %d4
    bsr print_number
    move.w #ST_ROM, %d2
    moveq #5, %d3
    bsr show_check
    move.w #ST_RAM, %d2
    moveq #7, %d3
    bsr show_check
    move.w #ST_Z80, %d2
    moveq #9, %d3
    bsr show_check
    move.w #ST_Z80_PING, %d2
    moveq #11, %d3
    bsr show_check
    move.w RES_STATUS(%a5), %d0
    and.w #(ST_ALL + ST_EXCEPTION + ST_DONE), %d0
    cmp.w #(ST_ALL + ST_DONE), %d0
    bne.s 1f
    lea all_passed, %a0
    move.w #GREEN, %d1
    bra.s 2f
1:  lea not_passed, %a0
    move.w #RED, %d1
2:  CELL 21, 2
    bra print

| Shows "OK" or "FAIL" (or "...." before the checks have run) for status bit %d2 on row %d3.
show_check:
    move.w %d3, %d0
    bsr row_cell
    add.w #20, %d0
    move.w RES_STATUS(%a5), %d1
    and.w %d1, %d2
    bne.s 2f
    and.w #ST_DONE, %d1
    bne.s 1f
    lea pending, %a0
    move.w #WHITE, %d1
    bra print
1:  lea fail, %a0
    move.w #RED, %d1
    bra print
2:  lea ok, %a0
    move.w #GREEN, %d1
    bra print

| Writes the zero-terminated string at %a0 from cell %d0 in colour %d1.
print:
    lea TEXT_SCREEN, %a1
    add.w %d0, %d0
    add.w %d0, %a1
1:  moveq #0, %d2
    move.b (%a0)+, %d2
    beq.s 2f
    or.w %d1, %d2
    move.w %d2, (%a1)+
    bra.s 1b
2:  rts

| Writes %d4 in decimal, right-aligned in seven cells from cell %d0, colour %d1.
print_number:
    lea TEXT_SCREEN, %a1
    add.w %d0, %d0
    add.w %d0, %a1
    lea powers_of_ten, %a2
    moveq #0, %d5                     | set once a digit has been written
1:  move.l (%a2)+, %d6
    beq.s 6f
    moveq #0, %d2
2:  cmp.l %d6, %d4
    bcs.s 3f
    sub.l %d6, %d4
    addq.w #1, %d2
    bra.s 2b
3:  tst.w %d2
    bne.s 4f
    tst.w %d5
    bne.s 4f
    cmp.l #1, %d6
    beq.s 4f
    move.w #0x20, %d2
    bra.s 5f
4:  moveq #1, %d5
    add.w #0x30, %d2
5:  or.w %d1, %d2
    move.w %d2, (%a1)+
    bra.s 1b
6:  rts

    .even
powers_of_ten:
    .long 1000000, 100000, 10000, 1000, 100, 10, 1, 0
labels:
    .long label_rom, label_ram, label_z80, label_ping, label_replies, label_missed, label_frames, 0

title:          .asciz "OVIK SELF TEST"
label_rom:      .asciz "ROM CHECKSUM"
label_ram:      .asciz "WORK RAM"
label_z80:      .asciz "SOUND CPU"
label_ping:     .asciz "SOUND LATCH"
label_replies:  .asciz "REPLIES"
label_missed:   .asciz "MISSED"
label_frames:   .asciz "FRAMES"
pending:        .asciz "...."
ok:             .asciz "OK  "
fail:           .asciz "FAIL"
all_passed:     .asciz "ALL CHECKS PASSED"
not_passed:     .asciz "CHECKS NOT PASSED"
