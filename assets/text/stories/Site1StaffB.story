left Mayor = MC
right Penny = Site1StaffB

[Site1StaffBLv1]
Penny: Mmf. Pardon me. Penny. I'm here about the coin collecting. | 우물우물. 실례합니다. 볼록입니다. 수금 담당에 지원했습니다.
Mayor: You'd gather up the takings, so that I needn't. Have you a bag? | 저 대신 쌓인 돈을 걷어 주시면 돼요. 가방은 있나요?
Penny: Two. Left cheek, large change. Right cheek, small. | 둘 있습니다. 왼쪽 볼은 큰돈, 오른쪽 볼은 잔돈.
Mayor: You're hired. A penny for your thoughts? | 합격이에요. 소감 한마디만 해 줄래요?
Penny: That will be one penny. I'll write you a receipt. | 한 마디에 한 닢입니다. 영수증 끊어 드리죠.
Penny: Also, this interview ran forty seconds over. I shall make them up at lunch. | 면접이 사십 초 초과됐군요. 점심시간에서 빼겠습니다.

[Site1StaffBLv4]
Mayor: Penny, your wages keep turning up in the town's safe. | 볼록 씨, 월급이 자꾸 마을 금고에서 나와요.
Penny: Correct. I have no outgoings. | 맞습니다. 지출이 없어서요.
Mayor: None? What about the gym? | 하나도요? 운동은 안 다녀요?
Penny: I have a wheel. Nine miles a night, and no fare home. | 쳇바퀴가 있습니다. 밤마다 삼십 리를 가도 차비가 안 들죠.
? Isn't there anything you'd like? | 갖고 싶은 건 없어요?
? I saw you at the flower shop window. | 꽃집 앞에 서 계신 거 봤어요.
Penny: There is a sunflower. One coin. I look at it for six minutes daily. | 해바라기가 하나 있습니다. 한 닢. 매일 육 분씩 봅니다.
Penny: Looking is free. I have checked. | 보는 건 공짜입니다. 확인했습니다.
Penny: Besides, one must save for a rainy day. Drizzle does not qualify. | 그리고 궂은날에 대비해야죠. 가랑비는 해당 없습니다.

[Site1StaffBLv7]
Penny: I got as far as the counter. I had the coin out. It was still warm. | 계산대까지 갔습니다. 동전도 꺼냈고요. 아직 따뜻했죠.
Mayor: What stopped you? | 그런데 왜 못 샀어요?
Penny: One winter we were fourteen hamsters and thirteen seeds. | 어느 겨울, 식구는 열넷인데 씨앗은 열세 개였습니다.
Penny: Mother said that she had eaten already. I was good at sums, even then. | 어머니는 벌써 먹었다고 하셨죠. 전 그때도 셈이 빨랐습니다.
? So you keep every one now. | 그래서 하나도 못 쓰는군요.
? Oh, Penny. That's a hard sum. | 볼록 씨. 참 아픈 셈이었네요.
Penny: I will never be one short again. A flower returns nothing. | 다시는 하나가 모자라지 않을 겁니다. 꽃은 남는 게 없습니다.
Mayor: Have you ever counted the middle of a sunflower? | 해바라기 한가운데를 세어 본 적 있어요?
Penny: The middle? No. I only ever looked at the yellow. Why? | 가운데요? 아뇨. 노란 데만 봤습니다만. 왜죠?

[Site1StaffBLv10]
Penny: I wish to declare an expense. One coin. Sundries, yellow. | 지출을 신고합니다. 한 닢. 항목은 잡비, 노란색.
Mayor: You bought it! How do you feel? | 샀군요! 기분이 어때요?
Penny: Lighter on the right. And I have audited the middle. | 오른쪽 볼이 가볍습니다. 그리고 가운데를 전수 조사했습니다.
Penny: One thousand, two hundred and six seeds. Were you aware of this? | 씨앗이 천이백여섯 개. 알고 계셨습니까?
? I had an inkling. | 짐작은 했어요.
? Not the exact figure. | 정확한 숫자까진 몰랐죠.
Penny: I posted them to Mother, with a note: "You have not eaten already." | 어머니께 부쳤습니다. "아직 안 드신 거 압니다"라고 써서요.
Mayor: All of them? | 전부 다요?
Penny: Less two. One to plant. And one is yours. | 둘 빼고요. 하나는 심을 것. 하나는 촌장님 것.
Mayor: Thank you, Penny. What do I owe you? | 고마워요, 볼록 씨. 얼마 드리면 돼요?
Penny: I have tried to work it out, and it won't add up. No receipt. | 계산해 봤는데 값이 안 나옵니다. 영수증은 없습니다.
