; Sound-CPU side of the ovik self-test: checks its RAM and both ROM banks (reading them and
; running code from them), counts its timer interrupts and answers the main CPU through the
; sound latches: a ping c (1-0x7f) is answered with c | 0x80, a status request (0x80) with
; 0x40 | status bits (1 RAM good, 2 banks good, 4 interrupts seen).

COMMAND:        equ 0xd000
REPLY:          equ 0xd001
BANK_SELECT:    equ 0xd003
BANK_WINDOW:    equ 0x8000
TEST_RAM:       equ 0xc000
TEST_RAM_SIZE:  equ 0x1000
IRQ_COUNT:      equ 0xf000
STATUS:         equ 0xf002
STATUS_REQUEST: equ 0x80

        org 0
        di
        ld sp, 0x0000
        im 1
        jp start

        ds 0x38 - $, 0xff
timer_interrupt:
        push hl
        ld hl, (IRQ_COUNT)
        inc hl
        ld (IRQ_COUNT), hl
        pop hl
        ei
        reti

start:
        ld hl, 0
        ld (IRQ_COUNT), hl
        xor a
        ld (STATUS), a
        ei

        ld hl, TEST_RAM
        ld bc, TEST_RAM_SIZE
fill:   ld a, l
        xor h
        ld (hl), a
        inc hl
        dec bc
        ld a, b
        or c
        jr nz, fill
        ld hl, TEST_RAM
        ld bc, TEST_RAM_SIZE
        ld d, 0
verify: ld a, l
        xor h
        cp (hl)
        jr z, verified
        inc d
verified:
        inc hl
        dec bc
        ld a, b
        or c
        jr nz, verify
        ld a, d
        or a
        jr nz, banks
        ld a, (STATUS)
        or 1
        ld (STATUS), a

banks:  ld a, 0
        ld (BANK_SELECT), a
        ld a, (BANK_WINDOW)
        cp 0xb0
        jr nz, answer
        call BANK_WINDOW + 1
        cp 0x50
        jr nz, answer
        ld a, 1
        ld (BANK_SELECT), a
        ld a, (BANK_WINDOW)
        cp 0xb1
        jr nz, answer
        call BANK_WINDOW + 1
        cp 0x51
        jr nz, answer
        ld a, (STATUS)
        or 2
        ld (STATUS), a

answer: ld e, 0
poll:   ld a, (COMMAND)
        cp e
        jr z, poll
        ld e, a
        cp STATUS_REQUEST
        jr z, status
        or 0x80
        ld (REPLY), a
        jr poll
status: ld hl, (IRQ_COUNT)
        ld a, h
        or l
        ld a, (STATUS)
        jr z, no_interrupts
        or 4
no_interrupts:
        or 0x40
        ld (REPLY), a
        jr poll

; The two banks seen through the window at 0x8000: a signature byte, then code that names its bank.
        ds 0x8000 - $, 0xff
        db 0xb0
        ld a, 0x50
        ret
        ds 0xc000 - $, 0xff
        db 0xb1
        ld a, 0x51
        ret
        ds 0x10000 - $, 0xff
