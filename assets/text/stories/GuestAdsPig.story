left Mayor = MC
right Baron = GuestAdsPig

[GuestAdsPigIntro]
Baron: Baron Oinksworth, of Oinksworth Television. You have the look of a viewer! | 꿀꿀 방송의 꿀꿀 남작이올시다. 시청자의 상을 타고나셨군!
Mayor: Are you selling something? | 뭘 파시는 건가요?
Baron: Selling? I'm paying! I make the finest advertisements, and everyone goes to make tea. | 팔다니, 드리는 거요! 명작 광고를 틀면 다들 자리를 뜨거든.
Baron: Watch just one, to the very end, and I'll hand you a heap of cash. | 딱 한 편만 끝까지 봐 주면 골드를 한 아름 드리리다.
? And if I'm busy? | 바쁘면 안 봐도 돼요?
? May I say no? | 거절해도 되나요?
Baron: Then I trot off, with no hard feelings, and weep into my money. Shall we? | 그럼 군말 없이 가서 돈다발에 얼굴을 묻고 울겠소. 보시겠소?
